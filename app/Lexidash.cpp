/*
 * Runs the whole program in a fixed order. Initialize sets the module state first. Inside the
 * guarded block, EarlyStartup installs the menu bar, and the event loop runs with MakeDefaultView
 * opening the login window. Finalize then releases the state, and End gives the exit status.
 */
#include "app/Lexidash.h"

#include "app/ExitJournal.h"
#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "scores/ModuleLX2.h"
#include "windows/login/LoginWindow.h"

namespace Lexidash {

void Initialize() {
  Sounds::Initialize();
  LexidashModule::Initialize();
  ModuleLX2::Initialize();
}

// Initialize never builds the menu bar, because Instance builds it lazily in EarlyStartup. Release
// here empties its holder all the same.
void Finalize() {
  Sounds::ReleaseAll();
  // The "sounds" entry is recorded here, after ReleaseAll returns.
  ExitJournal::Record("sounds");
  LexidashModule::Finalize();
  MainMenuBar::Release();
  ModuleLX2::Finalize();
}

void EarlyStartup() {
  // The application object holds nothing of its own but the menu bar.
  platform::SetApplicationMenuBar(MainMenuBar::Instance());
}

void MakeDefaultView() { LoginWindow::Instance(); }

int Main(int argc, char** argv) {
  platform::Runtime runtime(argc, argv);
  Initialize();
  platform::Guard([&] {
    EarlyStartup();
    runtime.RunEventLoop([] { MakeDefaultView(); });
  }, "_Main");
  // Finalize runs only after the guarded block returns, so the event loop has ended before any
  // state is released.
  Finalize();
  return runtime.End();
}

}  // namespace Lexidash
