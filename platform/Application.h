#pragma once
// The runtime: the Qt application, audio, the event loop and Quit.
#include <functional>

#include "platform/Text.h"

namespace platform {

class MenuBar;

class Runtime {
 public:
  // Starts the runtime (the Qt application and the audio device).
  Runtime(int& argc, char** argv);
  ~Runtime();
  // Runs the platform's initialisation, then lateStartup, then the event loop
  // until Quit. Returns the exit code that Quit gave.
  int RunEventLoop(const std::function<void()>& lateStartup);
  // Ends the runtime; returns the exit status.
  int End();

 private:
  int exitCode_ = 0;
};

// The application object's menu bar (shown by windows that set none).
void SetApplicationMenuBar(MenuBar* bar);
MenuBar* ApplicationMenuBar();

// Ends the event loop with this code; the exit sequence still runs.
void Quit(int code);
// Whether Quit has been asked for in this run, and with which code (tests).
bool QuitRequested();
int QuitCode();
void ResetQuit();

}  // namespace platform
