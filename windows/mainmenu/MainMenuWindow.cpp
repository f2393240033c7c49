#include "windows/mainmenu/MainMenuWindow.h"

#include "app/MainMenuBar.h"

void MainMenuWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetSize(1200, 900);
}
