// The countdown in the window title and the two ends of a game: the
// time-out and the level's last right pick, each followed by the result
// lines at 3, 6 and 9 s and the score window at 12 s.
#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "platform/Application.h"
#include "platform/Date.h"
#include "scores/ScoreWindow.h"
#include "scores/ScoresFixture.h"

namespace visual_test {
namespace {

class EndTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    WithGameSounds();
    platform::DatabaseSettings::Reset();
    platform::Date::SetFixedNow(QDateTime(QDate(2026, 3, 4), QTime(9, 0, 0)));
    scores_test::MakeDatabase(DbPath());
  }
  void TearDown() override {
    VisualTest::TearDown();
    platform::DatabaseSettings::Reset();
  }
  QString DbPath() const { return folder_->Bin() + "/dblx.sqlite"; }
  std::vector<std::pair<QString, qlonglong>> Rows() const {
    std::vector<std::pair<QString, qlonglong>> rows;
    scores_test::Direct d(DbPath());
    QSqlQuery q(d.db());
    q.exec("SELECT Game, Score FROM Scores ORDER BY Idx");
    while (q.next()) rows.push_back({q.value(0).toString(), q.value(1).toLongLong()});
    return rows;
  }

  // The three result lines appear one every 3 s after the end; the word
  // label's "Game Over" goes with the first. Then the score window opens
  // 12 s after the end and the game window closes.
  void ExpectRevealAndHandOver(VisualWindow* w, int64_t end, const QString (&texts)[3]) {
    platform::Label* lines[3] = {w->LabelVScore, w->LabelVisualBonus, w->LabelFinalVScore};
    for (int j = 0; j < 3; ++j) {
      EXPECT_FALSE(lines[j]->Visible());
      EXPECT_EQ(lines[j]->GetText(), texts[j]) << "written at the end, still hidden";
      EXPECT_EQ(lines[j]->Left(), 40);
    }
    EXPECT_EQ(w->VBonusTimer->Mode(), 2);
    for (int i = 0; i < 3; ++i) {
      AdvanceTo(end + 3000 * (i + 1) - 1);
      EXPECT_FALSE(lines[i]->Visible()) << texts[i].toStdString();
      EXPECT_EQ(w->CorrectWord->Visible(), i == 0) << "Game Over until the first line";
      AdvanceTo(end + 3000 * (i + 1));
      for (int j = 0; j < 3; ++j)
        EXPECT_EQ(lines[j]->Visible(), j <= i) << texts[j].toStdString();
    }
    EXPECT_FALSE(w->CorrectWord->Visible());
    EXPECT_EQ(w->VBonusTimer->Mode(), 0);
    EXPECT_EQ(w->VScoreTimer->Mode(), 1);

    AdvanceTo(end + 12000 - 1);
    EXPECT_EQ(VisualWindow::Current(), w);
    EXPECT_EQ(ScoreWindow::Current(), nullptr);
    AdvanceTo(end + 12000);
    ASSERT_NE(ScoreWindow::Current(), nullptr);
    EXPECT_TRUE(ScoreWindow::Current()->Visible());
    EXPECT_EQ(VisualWindow::Current(), nullptr);
    EXPECT_TRUE(w->IsClosed());
    EXPECT_FALSE(platform::QuitRequested());
  }
};

TEST_F(EndTest, TheTitleKeepsItsDesignUntilTheFirstTickThenCountsDown) {
  VisualWindow* w = Open(1, {1, 1});
  AdvanceTo(kFirstWordMs + kTickMs - 1);
  EXPECT_EQ(w->Title(), "Lexidash - Visual Sight Words ");
  AdvanceTo(kFirstWordMs + kTickMs);
  EXPECT_EQ(w->Title(), RunningTitle(119, 0, 0));
  Click(w->Picture3);
  Click(w->CanvasWordsVisual);
  EXPECT_EQ(w->Title(), RunningTitle(119, 0, 0)) << "the title changes only on a tick";
  AdvanceTo(kFirstWordMs + 2 * kTickMs);
  EXPECT_EQ(w->Title(), RunningTitle(118, 0, 4));
  Click(w->Picture1);  // one word, one tick more
  AdvanceTo(kFirstWordMs + 3 * kTickMs);
  EXPECT_EQ(w->Title(), RunningTitle(118, 1, 4));
  EXPECT_EQ(LM::TimeRemaining, 118);
}

// No right pick: the 120th tick ends the game with no bonus.
TEST_F(EndTest, AGameEndsByTimeAndHandsOver) {
  VisualWindow* w = Open(1, {1, 1});
  AdvanceTo(kFirstWordMs);
  LM::StudentScore = 80;
  Click(w->Picture2);  // 70 points, one help
  AdvanceTo(kTimeUpMs - 1);
  EXPECT_EQ(LM::TimeRemaining, 1);
  EXPECT_EQ(w->Title(), RunningTitle(1, 0, 1));
  EXPECT_TRUE(w->Picture1->Visible());
  EXPECT_TRUE(w->GamePhases().InPlay());

  AdvanceTo(kTimeUpMs);
  EXPECT_TRUE(w->GamePhases().InResults());
  EXPECT_EQ(LM::TimeRemaining, 0);
  EXPECT_EQ(w->VisualTimer->Mode(), 0);
  EXPECT_EQ(w->Title(), TimeUpTitle(0));
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_TRUE(w->CorrectWord->Visible());
  for (platform::Canvas* c : AllPictures(w)) EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann") << "the name alone";
  EXPECT_EQ(w->VBonusTime, 0);
  EXPECT_EQ(LM::StudentScore, 70);

  const QString texts[3] = {"Score: 70", "Time Bonus: 0", "Final Score: 70"};
  ExpectRevealAndHandOver(w, kTimeUpMs, texts);
  EXPECT_EQ(ScoreWindow::Current()->LabelStudentScore->GetText(), "70");
  EXPECT_EQ(Rows(), (std::vector<std::pair<QString, qlonglong>>{{"Visual Level 1", 70}}));
  testsupport::Advance(5 * kTickMs);
  EXPECT_EQ(w->Title(), TimeUpTitle(0)) << "no tick after the end";
}

// The level's last right pick ends the game at once: every tick left is
// worth 50, the title keeps the text of the last tick, and the help button
// goes with the pictures.
TEST_F(EndTest, TheLastRightPickEndsTheGameWithATimeBonus) {
  VisualWindow* w = OpenAtFirstWord(3, {101});
  int points = 0;
  for (int pick = 1; pick <= 30; ++pick) {
    points += 10 * int(LM::ThisWord.size());
    Click(w->Picture1);
    testsupport::Advance(kNextWordMs);
  }
  ASSERT_EQ(LM::VisualCount, 30);
  testsupport::Advance(700);  // between two ticks
  Click(w->Picture2);         // one help, 10 points
  points += 10 * int(LM::ThisWord.size()) - 10;
  const QString lastTitle = w->Title();
  const int64_t end = Elapsed();
  // 120 ticks, 60 s of ticks gone at this point, 31 picks added.
  ASSERT_EQ(end, kFirstWordMs + 60700);
  ASSERT_EQ(lastTitle, RunningTitle(120 - 60 + 30, 30, 0)) << "the help came after the tick";

  Click(w->Picture1);
  EXPECT_TRUE(w->GamePhases().InResults());
  EXPECT_EQ(LM::VisualCount, 31);
  EXPECT_EQ(w->VBonusTime, 91) << "the tick of this pick counts";
  EXPECT_EQ(LM::TimeRemaining, 91);
  EXPECT_EQ(LM::StudentScore, points + 91 * 50);
  EXPECT_EQ(w->VisualTimer->Mode(), 0);
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  EXPECT_EQ(w->Title(), lastTitle);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_TRUE(w->CorrectWord->Visible());
  for (platform::Canvas* c : AllPictures(w)) EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann");

  const QString texts[3] = {"Score: " + QString::number(points), "Time Bonus: 4550",
                            "Final Score: " + QString::number(points + 4550)};
  ExpectRevealAndHandOver(w, end, texts);
  EXPECT_EQ(ScoreWindow::Current()->LabelStudentScore->GetText(),
            QString::number(points + 4550));
  EXPECT_EQ(Rows(), (std::vector<std::pair<QString, qlonglong>>{
                        {"Visual Level 3", points + 4550}}));
}

TEST_F(EndTest, TheEndRunsOncePerGame) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 100;
  LM::TimeRemaining = 10;
  w->AddVisualBonus();
  ASSERT_EQ(LM::StudentScore, 600);
  LM::TimeRemaining = 20;
  w->AddVisualBonus();
  EXPECT_EQ(LM::StudentScore, 600);
  EXPECT_EQ(w->VBonusTime, 10);
  EXPECT_EQ(w->LabelVScore->GetText(), "Score: 100");
  EXPECT_EQ(w->LabelVisualBonus->GetText(), "Time Bonus: 500");
  EXPECT_EQ(w->LabelFinalVScore->GetText(), "Final Score: 600");
  EXPECT_EQ(w->FinalScore, 0);
}

}  // namespace
}  // namespace visual_test
