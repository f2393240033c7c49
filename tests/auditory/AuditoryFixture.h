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

class AuditoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    folder_ = std::make_unique<testsupport::TempExeFolder>();
    LM::StudentName = "Ann";
    LM::GameType = "Auditory";
    LM::GameLevel = 1;
  }

  void TearDown() override {
    testsupport::ResetAll();
    folder_.reset();
  }

  // Puts an MP3 fixture under the file name of each sound item, so that
  // playing it shows in the journal.
  void WithSounds(std::initializer_list<const char*> items) {
    testsupport::WriteSounds(*folder_, items);
  }
  void WithGameSounds() { WithSounds(kGameSounds); }

  // Opens a game of this level. The scripted draws are the first word number
  // (when the level draws one), then the row of the correct word for each
  // word presented, in order.
  AuditoryWindow* Open(int level, std::vector<int> draws) {
    LM::GameLevel = level;
    platform::Random::Script(std::move(draws));
    openedAt_ = platform::Clock::Instance().Now();
    return AuditoryWindow::Instance();
  }

  // Opens a game and runs it to its first word.
  AuditoryWindow* OpenAtFirstWord(int level, std::vector<int> draws) {
    AuditoryWindow* w = Open(level, std::move(draws));
    testsupport::Advance(kFirstWordMs);
    return w;
  }

  // Time since the window opened.
  int64_t Elapsed() const { return platform::Clock::Instance().Now() - openedAt_; }
  // Advances the clock to this many ms after the window opened.
  void AdvanceTo(int64_t msAfterOpen) { testsupport::Advance(int(msAfterOpen - Elapsed())); }

  static void Click(platform::Control* c) { testsupport::ClickOn(c); }
  static void Keypad(AuditoryWindow* w, int digit) {
    QTest::keyClick(w->widget(), Qt::Key(Qt::Key_0 + digit), Qt::KeypadModifier);
  }
  static void Key(AuditoryWindow* w, Qt::Key key) { QTest::keyClick(w->widget(), key); }

  // The label in row 1 to 4 (from the top) among the four word labels.
  static platform::Label* LabelInRow(AuditoryWindow* w, int row) {
    for (platform::Label* l : {w->CorrectWord, w->WrongWord1, w->WrongWord2, w->WrongWord3})
      if (l->Top() == 240 + 60 * (row - 1)) return l;
    return nullptr;
  }

  static QStringList Played() { return testsupport::PlayedSounds(); }
  // The sounds played, each with its time after the window opened.
  std::vector<std::pair<std::string, int64_t>> PlayedWithTimes() const {
    return testsupport::PlayedSince(openedAt_);
  }

  static QString ScoreLine(const QString& name, int score) {
    return name + "       " + QString::number(score);
  }
  static QString TitleLine(int time, int count) {
    return "Time Remaining: " + QString::number(time) +
           "            Auditory Words Completed: " + QString::number(count);
  }

  std::unique_ptr<testsupport::TempExeFolder> folder_;
  int64_t openedAt_ = 0;
};

}  // namespace auditory_test
