#include "scores/ScoreWindow.h"

#include "app/MainMenuBar.h"

void ScoreWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetSize(1200, 900);
}
