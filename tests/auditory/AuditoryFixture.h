#pragma once
// A real auditory game window on the manual clock: a temporary executable
// folder with MP3 fixtures for the sounds a test listens for, scripted random
// draws, and helpers that click and press keys as a student does.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/LexidashModule.h"
#include "games/auditory/AuditoryWindow.h"
#include "media/SoundCatalogue.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"
#include "support/GameFixture.h"

namespace auditory_test {

namespace LM = LexidashModule;

// Timeline of a game, in ms after the window opens.
constexpr int kStepMs = 80;
constexpr int kIntroEndMs = 91 * kStepMs;          // step 91: countdown and first pause start
constexpr int kFirstWordMs = kIntroEndMs + 800;    // the first word is presented
constexpr int kFirstTickMs = kIntroEndMs + 1100;   // the first countdown tick
constexpr int kNextWordMs = 800;                   // pause after an answer
constexpr int kTickMs = 1100;

// The interface sounds and prompts of the game.
inline const std::initializer_list<const char*> kGameSounds = {
    "Click", "SofterClick", "Chimes", "Popp", "Ready", "Set", "Go1", "StartsWithLetter"};

class AuditoryTest : public testsupport::GameFixture<AuditoryWindow> {
 protected:
  // The scripted draws of Open are the first word number (when the level
  // draws one), then the row of the correct word for each word presented.
  AuditoryTest() : GameFixture("Auditory", kGameSounds, kFirstWordMs) {}

  static void Keypad(AuditoryWindow* w, int digit) {
    QTest::keyClick(w->widget(), Qt::Key(Qt::Key_0 + digit), Qt::KeypadModifier);
  }

  // The label in row 1 to 4 (from the top) among the four word labels.
  static platform::Label* LabelInRow(AuditoryWindow* w, int row) {
    for (platform::Label* l : {w->CorrectWord, w->WrongWord1, w->WrongWord2, w->WrongWord3})
      if (l->Top() == 240 + 60 * (row - 1)) return l;
    return nullptr;
  }

  static QString TitleLine(int time, int count) {
    return "Time Remaining: " + QString::number(time) +
           "            Auditory Words Completed: " + QString::number(count);
  }
};

}  // namespace auditory_test
