// Whole visits, driven as a child drives them: the login window, the main
// menu, an auditory or a visual game played by mouse to its end, the score
// window with the new row, the profile, and the way back.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include "app/Lexidash.h"
#include "app/LexidashModule.h"
#include "games/auditory/AuditoryWindow.h"
#include "games/visual/VisualWindow.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "platform/Database.h"
#include "platform/Date.h"
#include "platform/MessageBox.h"
#include "platform/Sound.h"
#include "scores/ProfileWindow.h"
#include "scores/ScoreWindow.h"
#include "scores/ScoresFixture.h"
#include "support/Fixtures.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

namespace LM = LexidashModule;
using testsupport::Advance;

namespace {

class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    platform::DatabaseSettings::Reset();
    platform::Date::SetFixedNow(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
    folder_ = std::make_unique<testsupport::TempExeFolder>();
    // The generated media when the build made them, else a few stand-ins.
    const QString built = testsupport::BuiltTree() + "/Resources";
    if (!testsupport::BuiltTree().isEmpty() && QDir(built).exists()) {
      QDir(folder_->Resources()).removeRecursively();
      ASSERT_TRUE(QFile::link(built, folder_->Resources()));
      realMedia_ = true;
    } else {
      for (const char* name : {"Click.mp3", "Chimes.mp3", "Tada.mp3", "Ready.mp3", "SoftClick.mp3"})
        folder_->WriteResource(name, testsupport::TinyMp3());
    }
    scores_test::MakeDatabase(DbPath());
  }
  void TearDown() override {
    testsupport::ResetAll();
    platform::DatabaseSettings::Reset();
    folder_.reset();
  }

  QString DbPath() const { return folder_->Bin() + "/dblx.sqlite"; }

  std::vector<scores_test::Row> Rows() const {
    std::vector<scores_test::Row> rows;
    scores_test::Direct d(DbPath());
    QSqlQuery q(d.db());
    q.exec("SELECT Idx, Name, Score, Date, Game FROM Scores ORDER BY Idx");
    while (q.next())
      rows.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toLongLong(),
                      q.value(3).toString(), q.value(4).toString()});
    return rows;
  }

  // Start-up to the name prompt, then a name and Return.
  void LogIn(const QString& name) {
    Lexidash::EarlyStartup();
    Lexidash::MakeDefaultView();
    LoginWindow* login = LoginWindow::Current();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->Title(), "Tallbrook's Lexidash 1.25");
    Advance(350 * 53);  // the whole intro, to the name prompt
    ASSERT_TRUE(login->NameField->Visible());
    ASSERT_TRUE(login->NameField->HasFocus());
    QTest::keyClicks(login->NameField->widget(), name);
    QTest::keyClick(login->NameField->widget(), Qt::Key_Return);
    testsupport::ProcessEvents();
    ASSERT_EQ(LoginWindow::Current(), nullptr);
    ASSERT_NE(MainMenuWindow::Current(), nullptr);
    EXPECT_EQ(LM::StudentName, name);
  }

  // Plays the auditory game that is open by clicking the spoken word every
  // time, until the score window takes over. Returns the words answered.
  int PlayAuditoryByMouse() {
    AuditoryWindow* game = AuditoryWindow::Current();
    EXPECT_NE(game, nullptr);
    if (!game) return 0;
    int answered = 0;
    for (int guard = 0; guard < 2000 && !ScoreWindow::Current(); ++guard) {
      if (AuditoryWindow::Current() == game && game->CorrectWord->Visible() &&
          LM::SelectionStatus == 0 && LM::TimeRemaining > 0 &&
          game->CorrectWord->GetText() == LM::ThisWord) {
        QTest::mouseClick(game->CorrectWord->widget(), Qt::LeftButton);
        if (LM::SelectionStatus == 1) ++answered;
      }
      Advance(100);
    }
    testsupport::ProcessEvents();
    return answered;
  }

  // The finished game is the one row stored: Ann's, of this game,
  // dated now; the score window lists it highlighted and shows its score.
  // Returns the score stored (0 when no single row is).
  qlonglong ExpectOneGameStored(ScoreWindow* score, const QString& game) {
    const auto rows = Rows();
    EXPECT_EQ(rows.size(), 1u);
    if (rows.size() != 1) return 0;
    EXPECT_EQ(rows[0].name, "Ann");
    EXPECT_EQ(rows[0].game, game);
    EXPECT_EQ(rows[0].date, "2026-12-12 10:30:00");
    EXPECT_EQ(score->DataList->ListCount(), 1);
    EXPECT_EQ(score->DataList->ListIndex(), 0);
    if (score->DataList->ListCount() == 1) EXPECT_EQ(score->DataList->Cell(0, 2), game);
    EXPECT_EQ(score->LabelStudentScore->GetText(), QString::number(rows[0].score));
    EXPECT_TRUE(platform::MessageBoxes::Shown().empty());
    return rows[0].score;
  }

  // Takes the Resources folder away. It may be a link to the built media:
  // the link goes, never what it points at.
  void RemoveMedia() {
    const QFileInfo resources(folder_->Resources());
    if (resources.isSymLink())
      ASSERT_TRUE(QFile::remove(folder_->Resources()));
    else
      ASSERT_TRUE(QDir(folder_->Resources()).removeRecursively());
    ASSERT_FALSE(QFileInfo::exists(folder_->Resources()));
  }

  // Starts the visual game of this level from the main menu: the game
  // button slides away, then the game window opens and the menu closes.
  VisualWindow* StartVisual(platform::Canvas* levelButton) {
    QTest::mouseClick(levelButton->widget(), Qt::LeftButton);
    for (int guard = 0; guard < 200 && !VisualWindow::Current(); ++guard) Advance(10);
    testsupport::ProcessEvents();
    return VisualWindow::Current();
  }

  // Plays the visual game that is open by clicking the matching picture at
  // every word, until the score window takes over. Returns the right picks.
  int PlayVisualByMouse() {
    VisualWindow* game = VisualWindow::Current();
    EXPECT_NE(game, nullptr);
    if (!game) return 0;
    int answered = 0;
    for (int guard = 0; guard < 3000 && !ScoreWindow::Current(); ++guard) {
      if (VisualWindow::Current() == game && game->Picture1->Visible() &&
          LM::SelectionStatus == 0) {
        QTest::mouseClick(game->Picture1->widget(), Qt::LeftButton);
        if (LM::SelectionStatus == 1) ++answered;
      }
      Advance(100);
    }
    testsupport::ProcessEvents();
    return answered;
  }

  std::unique_ptr<testsupport::TempExeFolder> folder_;
  bool realMedia_ = false;
};

TEST_F(WholeGame, AnAuditoryGameFromLoginToProfile) {
  LogIn("Ann");
  MainMenuWindow* menu = MainMenuWindow::Current();
  QTest::mouseClick(menu->Level_A1->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  ASSERT_NE(AuditoryWindow::Current(), nullptr);
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);  // level 1 closes the menu at once
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 1);

  int answered = PlayAuditoryByMouse();
  EXPECT_EQ(answered, 45);  // the whole block of the level
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);

  // The game is stored and listed, highlighted, with the final score.
  const qlonglong stored = ExpectOneGameStored(score, "Auditory Level 1");
  EXPECT_GT(stored, 0);

  // The profile shows the best score of the level.
  QTest::mouseClick(score->ButtonProfile->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  ProfileWindow* profile = ProfileWindow::Current();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->AScore1, stored);
  EXPECT_EQ(profile->GrandTotal, stored);
  EXPECT_TRUE(profile->LabelHighestA1->GetText().contains(QString::number(stored)));

  // Menu, then a second game that is abandoned by the title label: quitting
  // stores nothing.
  QTest::mouseClick(profile->ButtonMenu->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  menu = MainMenuWindow::Current();
  ASSERT_NE(menu, nullptr);
  QTest::mouseClick(menu->Level_A2->widget(), Qt::LeftButton);
  Advance(2000);
  testsupport::ProcessEvents();
  AuditoryWindow* second = AuditoryWindow::Current();
  ASSERT_NE(second, nullptr);
  Advance(20000);
  QTest::mouseClick(second->LabelLexidash->widget(), Qt::LeftButton);
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_EQ(platform::QuitCode(), 0);
  EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(WholeGame, AGameLostToTheClockWithNoPointsStoresNothing) {
  LogIn("O'Brien");
  QTest::mouseClick(MainMenuWindow::Current()->Level_A3->widget(), Qt::LeftButton);
  Advance(2000);
  testsupport::ProcessEvents();
  ASSERT_NE(AuditoryWindow::Current(), nullptr);
  // Nothing answered: the countdown runs out, the results show, and the score
  // window opens 12 s later.
  Advance(8000 + 132 * 1100 + 12000 + 500);
  testsupport::ProcessEvents();
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->LabelStudentScore->GetText(), "0");
  EXPECT_TRUE(Rows().empty());

  // New player: back to the login window.
  QTest::mouseClick(score->ButtonNew->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  EXPECT_NE(LoginWindow::Current(), nullptr);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
}

TEST_F(WholeGame, AVisualGameFromLoginToProfile) {
  LogIn("Ann");
  VisualWindow* game = StartVisual(MainMenuWindow::Current()->Level_V1);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);
  EXPECT_EQ(LM::GameType, "Visual");
  EXPECT_EQ(LM::GameLevel, 1);
  EXPECT_EQ(LM::StudentScore, 0);

  EXPECT_EQ(PlayVisualByMouse(), 37);  // the level's 36 words, then the first again
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(VisualWindow::Current(), nullptr);

  const qlonglong stored = ExpectOneGameStored(score, "Visual Level 1");
  // Every word scores 10 a character and the time left pays 50 a tick:
  // far more than the words alone.
  EXPECT_GT(stored, 3000);

  QTest::mouseClick(score->ButtonProfile->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  ProfileWindow* profile = ProfileWindow::Current();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->VScore1, stored);
  EXPECT_EQ(profile->AScore1, 0);
  EXPECT_EQ(profile->GrandTotal, stored);
  EXPECT_TRUE(profile->LabelHighestV1->GetText().contains(QString::number(stored)));
  EXPECT_TRUE(platform::UnhandledErrors().empty());
}

// Wrong picks only: the score stays at 0, the countdown ends the game and
// the score window stores nothing.
TEST_F(WholeGame, AVisualGameLostToTheClockStoresNothing) {
  LogIn("Ann");
  VisualWindow* game = StartVisual(MainMenuWindow::Current()->Level_V2);
  ASSERT_NE(game, nullptr);
  Advance(77 * 85 + 2000);  // the first word
  ASSERT_TRUE(game->Picture1->Visible());
  for (platform::Canvas* wrong : {game->Picture2, game->Picture3, game->Picture4})
    QTest::mouseClick(wrong->widget(), Qt::LeftButton);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::VHelpNum, 3);
  Advance(119 * 1000);
  EXPECT_EQ(game->Title(), "Time Remaining: 1       Words Completed: 0       Help: 3");
  Advance(1000);
  EXPECT_EQ(game->Title(), "Lexidash Visual       Words Completed: 0");
  EXPECT_EQ(game->CorrectWord->GetText(), "Game Over");
  Advance(12000);
  testsupport::ProcessEvents();
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
  EXPECT_EQ(score->LabelStudentScore->GetText(), "0");
  EXPECT_TRUE(Rows().empty());
  EXPECT_EQ(score->DataList->ListCount(), 0);
}

TEST_F(WholeGame, WithNoMediaAtAllEveryWindowStillWorks) {
  // A missing sound or picture is skipped: no handler stops half-way.
  RemoveMedia();
  LogIn("Ann");
  QTest::mouseClick(MainMenuWindow::Current()->Level_A1->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  EXPECT_EQ(PlayAuditoryByMouse(), 45);
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(score->DataList->ListIndex(), 0);
  QTest::mouseClick(score->ButtonProfile->widget(), Qt::LeftButton);
  testsupport::ProcessEvents();
  ProfileWindow* profile = ProfileWindow::Current();
  ASSERT_NE(profile, nullptr);
  EXPECT_EQ(profile->AScore1, Rows()[0].score);
  QTest::mouseClick(profile->ButtonQuit->widget(), Qt::LeftButton);
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
  EXPECT_TRUE(platform::UnhandledErrors().empty());
}

// Without any sound or picture the visual game still plays to its end: the
// canvases are blank, yet each still takes its click.
TEST_F(WholeGame, AVisualGameWithNoMediaStillPlaysToTheEnd) {
  RemoveMedia();
  LogIn("Ann");
  VisualWindow* game = StartVisual(MainMenuWindow::Current()->Level_V3);
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(PlayVisualByMouse(), 31);
  ScoreWindow* score = ScoreWindow::Current();
  ASSERT_NE(score, nullptr);
  EXPECT_GT(ExpectOneGameStored(score, "Visual Level 3"), 0);
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
  EXPECT_TRUE(platform::UnhandledErrors().empty());
}

}  // namespace
