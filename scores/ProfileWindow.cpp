#include "scores/ProfileWindow.h"

#include "app/MainMenuBar.h"

void ProfileWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetSize(1200, 900);
}
