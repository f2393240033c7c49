#pragma once
// A real visual game window on the manual clock: a temporary executable
// folder with MP3 fixtures for the sounds a test listens for and small PNG
// fixtures for the pictures it looks at, scripted random draws, and helpers
// that click and press keys as a student does.
#include <gtest/gtest.h>

#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/LexidashModule.h"
#include "games/visual/VisualWindow.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"
#include "support/GameFixture.h"

// Texts read as texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace visual_test {

namespace LM = LexidashModule;

// Timeline of a game, in ms after the window opens.
constexpr int kStepMs = 85;                          // one intro step
constexpr int kArmMs = 77 * kStepMs;                 // the intro arms the first word
constexpr int kGoMs = 90 * kStepMs;                  // "Go": the intro ends
constexpr int kFirstWordMs = kArmMs + 2000;          // the first word shows, the countdown starts
constexpr int kTickMs = 1000;                        // one countdown tick
constexpr int kNextWordMs = 2000;                    // a right pick to the next word
constexpr int kTimeUpMs = kFirstWordMs + 120 * kTickMs;  // no right pick: the last tick

// The interface sounds and prompts of the game.
inline const std::initializer_list<const char*> kGameSounds = {
    "Click", "SofterClick", "Chimes", "Popp", "Ready", "Set", "Go1"};

class VisualTest : public testsupport::GameFixture<VisualWindow> {
 protected:
  // The scripted draws of Open are the first word slot (when the level draws
  // one), then the arrangement of each word turn.
  VisualTest() : GameFixture("Visual", kGameSounds, kFirstWordMs) {}

  // Puts a small PNG under the file name of each picture item.
  void WithPictures(const std::vector<QString>& items) {
    const QByteArray png = testsupport::TinyPng();
    for (const QString& item : items) {
      int index = Pictures::IndexOf(item);
      ASSERT_GE(index, 0) << item.toStdString();
      folder_->WriteResource(Pictures::ItemFileName(index), png);
    }
  }

  // The picture that an item gives now (loaded once, then the same object).
  static std::shared_ptr<platform::Picture> PictureOf(const QString& item) {
    int index = Pictures::IndexOf(item);
    EXPECT_GE(index, 0) << item.toStdString();
    return index < 0 ? nullptr : Pictures::Fetch(index);
  }

  // Closes the window of one case of a table before the next case opens its own.
  static void CloseGame(VisualWindow* w) {
    w->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
  }

  static QString RunningTitle(int time, int count, int help) {
    return "Time Remaining: " + QString::number(time) + "       Words Completed: " +
           QString::number(count) + "       Help: " + QString::number(help);
  }
  static QString TimeUpTitle(int count) {
    return "Lexidash Visual       Words Completed: " + QString::number(count);
  }

  // The four picture canvases, Picture1 first.
  static std::vector<platform::Canvas*> AllPictures(VisualWindow* w) {
    return {w->Picture1, w->Picture2, w->Picture3, w->Picture4};
  }
  // Which of Picture2..Picture4 are on show, as "234" for all three.
  static std::string WrongShown(VisualWindow* w) {
    std::string s;
    if (w->Picture2->Visible()) s += '2';
    if (w->Picture3->Visible()) s += '3';
    if (w->Picture4->Visible()) s += '4';
    return s;
  }
};

}  // namespace visual_test
