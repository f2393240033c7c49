#include "games/visual/VisualWindow.h"

#include "app/MainMenuBar.h"

void VisualWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetSize(1200, 900);
}
