#pragma once
// What the fixtures of the two game windows share: a fresh game state and a
// temporary executable folder, MP3 fixtures for the sounds a test listens
// for, opening the window with scripted random draws, the game's own clock,
// and the clicks, keys and sounds a test reads back.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/LexidashModule.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "support/Fixtures.h"

namespace testsupport {

// W: the game window class. gameType: "Auditory" or "Visual"; gameSounds:
// the interface sounds and prompts of the game; firstWordMs: when the first
// word shows, in ms after the window opens.
template <class W>
class GameFixture : public ::testing::Test {
 protected:
  GameFixture(const char* gameType, std::initializer_list<const char*> gameSounds,
              int firstWordMs)
      : gameType_(gameType), gameSounds_(gameSounds), firstWordMs_(firstWordMs) {}

  void SetUp() override {
    ResetAll();
    folder_ = std::make_unique<TempExeFolder>();
    LexidashModule::StudentName = "Ann";
    LexidashModule::GameType = gameType_;
    LexidashModule::GameLevel = 1;
  }

  void TearDown() override {
    ResetAll();
    folder_.reset();
  }

  // Puts an MP3 fixture under the file name of each sound item, so that
  // playing it shows in the journal.
  void WithSounds(std::initializer_list<const char*> items) { WriteSounds(*folder_, items); }
  void WithGameSounds() {
    for (const char* item : gameSounds_) WithSounds({item});
  }

  // Opens a game of this level; the random draws it makes come from `draws`,
  // in order.
  W* Open(int level, std::vector<int> draws) {
    LexidashModule::GameLevel = level;
    platform::Random::Script(std::move(draws));
    openedAt_ = platform::Clock::Instance().Now();
    return W::Instance();
  }

  // Opens a game and runs it to its first word.
  W* OpenAtFirstWord(int level, std::vector<int> draws) {
    W* w = Open(level, std::move(draws));
    Advance(firstWordMs_);
    return w;
  }

  // Time since the window opened.
  int64_t Elapsed() const { return platform::Clock::Instance().Now() - openedAt_; }
  // Advances the clock to this many ms after the window opened.
  void AdvanceTo(int64_t msAfterOpen) { Advance(int(msAfterOpen - Elapsed())); }

  static void Click(platform::Control* c) { ClickOn(c); }
  static void Key(W* w, Qt::Key key) { QTest::keyClick(w->widget(), key); }

  static QStringList Played() { return PlayedSounds(); }
  // The sounds played, each with its time after the window opened.
  std::vector<std::pair<std::string, int64_t>> PlayedWithTimes() const {
    return PlayedSince(openedAt_);
  }

  // The name label during play.
  static QString ScoreLine(const QString& name, int score) {
    return name + "       " + QString::number(score);
  }

  std::unique_ptr<TempExeFolder> folder_;
  int64_t openedAt_ = 0;

 private:
  QString gameType_;
  std::vector<const char*> gameSounds_;
  int firstWordMs_;
};

}  // namespace testsupport
