#include "windows/login/LoginWindow.h"

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"

using platform::Color;

void LoginWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash version 1.24");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}

void LoginWindow::CreateControls() {}

void LoginWindow::Event_Open() {
  SetTitle("Tallbrook's Lexidash " + LexidashModule::Version);
}
