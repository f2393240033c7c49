/*
 * Gives every main-menu test the same starting point. SetUp resets all shared state, writes one
 * tiny MP3 per sound name into a temporary executable folder, sets the student and only then opens
 * the menu through MainMenuWindow::Instance(); TearDown resets again before the folder is dropped.
 * Tests read played sounds from the SoundJournal by position, taking a Mark before an action and
 * calling PlayedFrom after it. They read the menu's state as the set of visible canvas names from
 * Shown. Tests that close and reopen the menu must point menu_ at the new window, because every
 * helper reads through it.
 */
#pragma once
// A main menu opened for a student on the manual clock, with a Resources
// folder that holds a small MP3 for every sound the menu plays.
#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

#include "app/LexidashModule.h"
#include "games/auditory/AuditoryWindow.h"
#include "games/visual/VisualWindow.h"
#include "platform/Sound.h"
#include "support/Fixtures.h"
#include "windows/mainmenu/MainMenuWindow.h"

// Texts print as text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace menu_test {

// These match the 40 ms VisualShiftTimer period and the 2000 ms GamePageTimer period, which the
// mouse tests check, so advancing by one of them fires that timer once.
constexpr int kSlideTick = 40;
constexpr int kGamePage = 2000;

// Indexed by level number, so levels 1 to 7 map directly and index 0 is unused; the same words,
// with ".mp3" added, name the sound files SetUp writes.
inline const char* const kLevelWords[8] = {"",         "LevelOne", "LevelTwo", "LevelThree",
                                           "LevelFour", "LevelFive", "LevelSix", "LevelSeven"};

class MenuFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    folder_ = std::make_unique<testsupport::TempExeFolder>();
    const QByteArray mp3 = testsupport::TinyMp3();
    // A fatal assertion here ends SetUp, so no test runs without its sound files.
    ASSERT_FALSE(mp3.isEmpty()) << "sox could not make the MP3 fixture";
    for (const char* name : {"Click", "ListenLearn", "LookSee"})
      folder_->WriteResource(QString(name) + ".mp3", mp3);
    for (int level = 1; level <= 7; ++level)
      folder_->WriteResource(QString(kLevelWords[level]) + ".mp3", mp3);
    LexidashModule::StudentName = "Ann";
    menu_ = MainMenuWindow::Instance();
  }

  // Shared state is reset while the temporary folder still exists, and the folder goes after it.
  void TearDown() override {
    testsupport::ResetAll();
    folder_.reset();
  }

  // The journal only grows during a test, so its size now is the index where later sounds begin.
  size_t Mark() const { return platform::SoundJournal::Entries().size(); }
  std::vector<QString> PlayedFrom(size_t first) const {
    std::vector<QString> out;
    const auto& entries = platform::SoundJournal::Entries();
    // Only kPlay entries count; other journal event kinds are skipped, so an expectation such as
    // {"Click"} lists played sounds only.
    for (size_t i = first; i < entries.size(); ++i)
      if (entries[i].kind == platform::SoundEvent::kPlay) out.push_back(entries[i].name);
    return out;
  }

  std::vector<platform::Canvas*> AuditoryColumn() const {
    MainMenuWindow* m = menu_;
    return {m->Level_A1, m->Level_A2, m->Level_A3, m->Level_A4,
            m->Level_A5, m->Level_A6, m->Level_A7};
  }
  std::vector<platform::Canvas*> VisualColumn() const {
    MainMenuWindow* m = menu_;
    return {m->Level_V1, m->Level_V2, m->Level_V3, m->Level_V4,
            m->Level_V5, m->Level_V6, m->Level_V7};
  }
  // Names of the picture buttons and level pictures shown now.
  std::set<QString> Shown() const {
    // The result is a set, so order is ignored; only the 14 level canvases and the 2 picture
    // buttons are checked, never the title label.
    std::set<QString> out;
    std::vector<platform::Canvas*> all = AuditoryColumn();
    for (auto* c : VisualColumn()) all.push_back(c);
    all.push_back(menu_->CanvasAuditory);
    all.push_back(menu_->CanvasVisual);
    for (auto* c : all)
      if (c->Visible()) out.insert(c->Name());
    return out;
  }

  // Used for the canvases and for the title label alike, always with the left button.
  void Click(platform::Control* c) { QTest::mouseClick(c->widget(), Qt::LeftButton); }

  std::unique_ptr<testsupport::TempExeFolder> folder_;
  // SetUp assigns this; tests that reopen the menu assign the new window here themselves.
  MainMenuWindow* menu_ = nullptr;
};

}  // namespace menu_test
