#include "platform/Application.h"

#include <QApplication>
#include <QPixmapCache>
#include <QTimer>

#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"

namespace platform {

namespace {
// The style keeps the pixmaps it draws controls with in the application's
// pixmap cache, under keys that include the palette; every new window has
// palettes of its own, so each visit adds entries that no later window
// reuses. Qt's default limit (10 MB) lets that grow for hundreds of games;
// this keeps it to what a couple of windows draw.
constexpr int kPixmapCacheKiB = 1024;

MenuBar* g_appMenuBar = nullptr;
bool g_quit = false;
int g_quitCode = 0;
QApplication* g_app = nullptr;
}  // namespace

Runtime::Runtime(int& argc, char** argv) {
  g_app = new QApplication(argc, argv);
  QApplication::setApplicationName("Lexidash");
  QApplication::setQuitOnLastWindowClosed(false);  // the windows decide (close box)
  QPixmapCache::setCacheLimit(kPixmapCacheKiB);
  Keyboard::InstallTracker();
  // Audio opens once the first window is up (see RunEventLoop).
}

Runtime::~Runtime() = default;

int Runtime::RunEventLoop(const std::function<void()>& lateStartup) {
  // The platform's initialisation is complete once the loop runs: then the
  // late start-up opens the first window.
  QTimer::singleShot(0, [&] {
    Guard(lateStartup, "_LateStartup");
    if (g_quit) QApplication::exit(g_quitCode);
    // The audio device takes a while to open: open it once the first window
    // is on screen (a sound loaded before that opens it itself).
    QTimer::singleShot(0, [] { Audio::Init(); });
  });
  exitCode_ = QApplication::exec();
  return exitCode_;
}

int Runtime::End() {
  Audio::Shutdown();
  delete g_app;
  g_app = nullptr;
  return exitCode_;
}

void SetApplicationMenuBar(MenuBar* bar) { g_appMenuBar = bar; }
MenuBar* ApplicationMenuBar() { return g_appMenuBar; }

void Quit(int code) {
  g_quit = true;
  g_quitCode = code;
  if (QCoreApplication::instance()) QCoreApplication::exit(code);
}

bool QuitRequested() { return g_quit; }
int QuitCode() { return g_quitCode; }
void ResetQuit() {
  g_quit = false;
  g_quitCode = 0;
}

}  // namespace platform
