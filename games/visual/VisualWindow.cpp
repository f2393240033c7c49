#include "games/visual/VisualWindow.h"

#include "app/MainMenuBar.h"

using platform::Color;

void VisualWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash - Visual Sight Words ");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}
