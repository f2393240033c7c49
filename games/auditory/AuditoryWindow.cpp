#include "games/auditory/AuditoryWindow.h"

#include "app/MainMenuBar.h"

void AuditoryWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetSize(1200, 900);
}
