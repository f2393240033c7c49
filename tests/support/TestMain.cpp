// The shared main of every test program: a headless Qt application, the
// manual clock, SDL's dummy audio driver and message boxes that only record.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/Clock.h"
#include "platform/Keyboard.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  platform::Clock::UseManualClock();
  platform::Keyboard::InstallTracker();
  platform::MessageBoxes::SetInteractive(false);
  platform::Audio::Init();
  platform::SoundJournal::SetRecording(true);
  int rc = RUN_ALL_TESTS();
  platform::Audio::Shutdown();
  return rc;
}
