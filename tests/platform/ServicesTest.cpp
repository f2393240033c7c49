// Small services: dates, random numbers, files, message boxes, menus.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <set>

#include "platform/Application.h"
#include "platform/Color.h"
#include "platform/Date.h"
#include "platform/Errors.h"
#include "platform/Files.h"
#include "platform/Menu.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

// SetFixedNow pins Now to the given moment; SQLDateTime drops the 987 ms rather than rounding, so
// 09:05:04.987 reads back as 09:05:04.
TEST(Dates, OneTextFormInWholeSeconds) {
  Date::SetFixedNow(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4, 987)));
  Date d = Date::Now();
  EXPECT_EQ(d.SQLDateTime(), "2026-03-07 09:05:04");
  EXPECT_EQ(d.Year(), 2026);
  // A null QDateTime releases the pin, so later calls and later tests get the running clock again.
  Date::SetFixedNow(QDateTime());
  EXPECT_GE(Date::Now().Year(), 2024);
}

// Four hundred draws over four values make missing one practically impossible, so seeing all four
// shows that both ends of the range are reachable.
TEST(RandomNumbers, StayInTheirInclusiveRangeAndCanBeScripted) {
  Random::Reset();
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    int v = RandomInRange(1, 4);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 4);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 4u);
  // Scripted values come back in order, one per call, and ScriptLeft counts those not yet used; a
  // scripted value outside the asked range throws logic_error, as 9 against 1..4 does.
  Random::Script({3, 1});
  EXPECT_EQ(RandomInRange(1, 4), 3);
  EXPECT_EQ(RandomInRange(1, 7), 1);
  EXPECT_EQ(Random::ScriptLeft(), 0);
  Random::Script({9});
  EXPECT_THROW(RandomInRange(1, 4), std::logic_error);
  Random::Reset();
}

TEST(FilesTest, ResourcesLieBesideTheExecutablesFolder) {
  {
    testsupport::TempExeFolder tmp;
    EXPECT_EQ(Files::ExecutableFolder(), tmp.Bin());
    // Compared through canonicalPath because the two strings may name the same folder in different
    // forms.
    EXPECT_EQ(QDir(Files::ResourcesFolder()).canonicalPath(), QDir(tmp.Resources()).canonicalPath());
    EXPECT_EQ(Files::BesideExecutable("dblx.sqlite"), tmp.Bin() + "/dblx.sqlite");
    // Looked up afresh: removing the folder is seen at once.
    QDir(tmp.Resources()).removeRecursively();
    EXPECT_TRUE(Files::ResourcesFolder().isEmpty());
  }
  // With no resources folder at all, the lookup gives an empty text rather than throwing.
  testsupport::TempExeFolder noResources(false);
  EXPECT_TRUE(Files::ResourcesFolder().isEmpty());
}

// Only case is ignored: a trailing space makes two texts differ, and the empty text equals only
// itself.
TEST(TextEquality, CaseBlindAndNothingTrimmed) {
  EXPECT_TRUE(TextEqual("Santa Claus", "santa claus"));
  EXPECT_TRUE(TextEqual("", ""));
  EXPECT_FALSE(TextEqual("a", ""));
  EXPECT_FALSE(TextEqual("be ", "be"));
}

TEST(Colors, ChannelsAreClamped) {
  // Each channel is clamped to 0..255, so 256 becomes 255 and -1 becomes 0, and the fourth field
  // comes out 0.
  EXPECT_EQ(Color::RGB(256, -1, 128), (Color{255, 0, 128, 0}));
  EXPECT_EQ(Color::Hex(0x060EFF), (Color{6, 14, 255, 0}));
}

TEST(MessageBoxesTest, RecordTheirTextInTests) {
  MessageBoxes::Clear();
  MsgBox("Could not find the database DBLX");
  ASSERT_EQ(MessageBoxes::Shown().size(), 1u);
  EXPECT_EQ(MessageBoxes::Shown()[0], "Could not find the database DBLX");
  MessageBoxes::Clear();
}

TEST(Menus, LookupByNameAndTheQtMenuBar) {
  MenuBar bar;
  auto file = std::make_unique<MenuItem>();
  file->SetName("FileMenu");
  file->SetCaption("&File");
  bar.Append(std::move(file));
  auto quit = std::make_unique<MenuItem>(MenuItem::kQuit);
  quit->SetName("FileQuit");
  quit->SetCaption("&Quit");
  quit->SetShortcut("Cmd+Q");
  bar.Child("FileMenu")->Append(std::move(quit));
  // A missing name throws NilObjectException rather than giving null.
  EXPECT_THROW(bar.Child("EditMenu"), NilObjectException);
  EXPECT_EQ(NativeShortcut("Cmd+Q"), "Ctrl+Q");

  QMainWindow host;
  QMenuBar* qbar = bar.BuildQtMenuBar(&host);
  ASSERT_EQ(qbar->actions().size(), 1);
  QMenu* qfile = qbar->actions()[0]->menu();
  ASSERT_NE(qfile, nullptr);
  EXPECT_EQ(qfile->title(), "&File");
  ASSERT_EQ(qfile->actions().size(), 1);
  QAction* qquit = qfile->actions()[0];
  EXPECT_EQ(qquit->shortcut(), QKeySequence("Ctrl+Q"));
  // ResetQuit before the trigger makes the flag reflect this trigger alone; the quit item requests
  // quit with code 0, and the second ResetQuit keeps that request from reaching other tests.
  ResetQuit();
  qquit->trigger();
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(QuitCode(), 0);
  ResetQuit();
}

}  // namespace
