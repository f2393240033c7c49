// The profile window: its layout, the best score of each game with its
// colour, the grand total, the cumulative level awards, its buttons, and
// what it shows when the database cannot be read.
#include <QFile>

#include "ScoresFixture.h"
#include "platform/Application.h"
#include "platform/Dispatch.h"
#include "scores/ProfileWindow.h"
#include "scores/ScoreWindow.h"
#include "windows/login/LoginWindow.h"
#include "windows/mainmenu/MainMenuWindow.h"

using namespace scores_test;
using platform::Color;
namespace LM = LexidashModule;

namespace {

// Green marks a best score above 2000; yellow marks one at or below it, including the 0 of a game
// with no row.
const Color kGreen = Color::RGB(0, 255, 0);
const Color kYellow = Color::RGB(255, 255, 0);

// Auditory levels 1-7 come first, then visual levels 1-7. AddBest's index g and Values(w) both
// follow this order, so best[g] ends up in Values(w)[g].
const char* const kGames[] = {"Auditory Level 1", "Auditory Level 2", "Auditory Level 3",
                              "Auditory Level 4", "Auditory Level 5", "Auditory Level 6",
                              "Auditory Level 7", "Visual Level 1",   "Visual Level 2",
                              "Visual Level 3",   "Visual Level 4",   "Visual Level 5",
                              "Visual Level 6",   "Visual Level 7"};

class ProfileWindowTest : public ScoresTest {
 protected:
  // Value labels in the order of kGames.
  static std::vector<platform::Label*> Values(ProfileWindow* w) {
    // Indices 0-6 hold the auditory column and 7-13 the visual column, which is not the order the
    // controls are made in.
    return {w->LabelHighestA1, w->LabelHighestA2, w->LabelHighestA3, w->LabelHighestA4,
            w->LabelHighestA5, w->LabelHighestA6, w->LabelHighestA7, w->LabelHighestV1,
            w->LabelHighestV2, w->LabelHighestV3, w->LabelHighestV4, w->LabelHighestV5,
            w->LabelHighestV6, w->LabelHighestV7};
  }
  static std::vector<platform::Label*> Awards(ProfileWindow* w) {
    return {w->LabelLevel1Award, w->LabelLevel2Award, w->LabelLevel3Award, w->LabelLevel4Award,
            w->LabelLevel5Award, w->LabelLevel6Award, w->LabelLevel7Award};
  }
  // Returns the 1-based level numbers whose award label is visible, for example {1, 2, 3} when
  // only the first three show.
  static std::vector<int> VisibleAwards(ProfileWindow* w) {
    std::vector<int> levels;
    auto awards = Awards(w);
    for (int i = 0; i < 7; ++i)
      if (awards[i]->Visible()) levels.push_back(i + 1);
    return levels;
  }
  // One row per game with these best scores (0: no row).
  void AddBest(const QString& name, const std::vector<int>& best) {
    // Rows take consecutive Idx values starting at the first free one, and a 0 skips that game.
    // For example, best = {2100, 0, 2300} adds two rows, for Auditory Level 1 and Auditory Level
    // 3.
    int idx = NextFreeIdx();
    for (size_t g = 0; g < best.size(); ++g)
      if (best[g] > 0) AddRow({idx++, name, best[g], "2023-01-02 10:00:00", kGames[g]});
  }
};

// ---- layout -------------------------------------------------------------------------

TEST_F(ProfileWindowTest, ControlsAreMadeInTheirOrderAndTheAwardsStartHidden) {
  ProfileWindow* w = ProfileWindow::Instance();
  std::vector<QString> names;
  for (const auto& c : w->Controls()) names.push_back(c->Name());
  // The expected list is the order of creation, in which V1 comes right after A1 and the other
  // visual labels follow A7.
  EXPECT_EQ(names,
            (std::vector<QString>{
                "LabelLexidash1",  "LabelAuditory",     "LabelProfileName", "ButtonMenu",
                "ButtonNew",       "ButtonQuit",        "LabelLScore1",     "LabelLScore11",
                "LabelLScore12",   "LabelLScore121",    "LabelLScore1211",  "LabelLScore12111",
                "LabelLScore121111", "LabelHighestA1",  "LabelHighestV1",   "LabelHighestA2",
                "LabelHighestA3",  "LabelHighestA4",    "LabelHighestA5",   "LabelHighestA6",
                "LabelHighestA7",  "LabelHighestV2",    "LabelHighestV3",   "LabelHighestV4",
                "LabelHighestV5",  "LabelHighestV6",    "LabelHighestV7",   "LabelAuditory1",
                "LabelGrandTotal", "LabelLevel1Award",  "LabelLevel2Award", "LabelLevel3Award",
                "LabelLevel4Award", "LabelLevel5Award", "LabelLevel6Award", "LabelLevel7Award"}));
  // Only the seven award labels start hidden, and every other control is visible.
  for (const auto& c : w->Controls())
    EXPECT_EQ(c->Visible(), !c->Name().endsWith("Award")) << c->Name().toStdString();
  EXPECT_EQ(w->Title(), "Lexidash - Profile Window");
  EXPECT_EQ(w->BackColor(), Color::Hex(0x060EFF));
  EXPECT_NE(w->GetMenuBar(), nullptr);
}

TEST_F(ProfileWindowTest, EachLevelRowLinesUpItsLabelValuesAndAward) {
  ProfileWindow* w = ProfileWindow::Instance();
  const platform::Label* rowLabels[] = {w->LabelLScore1,     w->LabelLScore11,   w->LabelLScore12,
                                        w->LabelLScore121,   w->LabelLScore1211, w->LabelLScore12111,
                                        w->LabelLScore121111};
  const auto values = Values(w);
  const auto awards = Awards(w);
  // Rows are 35 apart starting at 180, so level 3 sits at top 250. On that row the auditory value
  // is at left 145, the visual value at 265 (index n + 6, which is 9 = V3 for level 3) and the
  // award at 400.
  for (int n = 1; n <= 7; ++n) {
    SCOPED_TRACE(n);
    const int top = 180 + 35 * (n - 1);
    EXPECT_EQ(rowLabels[n - 1]->GetText(), QString("Level %1").arg(n));
    EXPECT_EQ(rowLabels[n - 1]->Top(), top);
    EXPECT_EQ(values[n - 1]->Left(), 145);
    EXPECT_EQ(values[n - 1]->Top(), top);
    EXPECT_EQ(values[n + 6]->Left(), 265);
    EXPECT_EQ(values[n + 6]->Top(), top);
    EXPECT_EQ(awards[n - 1]->Left(), 400);
    EXPECT_EQ(awards[n - 1]->Top(), top);
    EXPECT_EQ(awards[n - 1]->GetText(), QString("Click here to print Level %1 Award").arg(n));
  }
}

// ---- best scores, colours, total ----------------------------------------------------

TEST_F(ProfileWindowTest, AStudentWithNoRowsSeesZerosAndNoAward) {
  // Only Bob has rows, so nothing counts for the student shown: every value is a yellow 0 and the
  // total is 0.
  AddBest("Bob", std::vector<int>(14, 3000));
  ProfileWindow* w = ProfileWindow::Instance();
  EXPECT_EQ(w->LabelProfileName->GetText(), "Ann");
  for (platform::Label* v : Values(w)) {
    EXPECT_EQ(v->GetText(), "0") << v->Name().toStdString();
    EXPECT_EQ(v->TextColor(), kYellow) << v->Name().toStdString();
  }
  EXPECT_EQ(w->LabelGrandTotal->GetText(), "Grand Total: 0");
  EXPECT_TRUE(VisibleAwards(w).empty());
  // Opening the window plays exactly one Click and shows no message.
  EXPECT_EQ(Played(), (std::vector<QString>{"Click"}));
  EXPECT_TRUE(Messages().empty());
  // The profile leaves its connection open until the next one replaces it.
  EXPECT_TRUE(ModuleLX2::db->IsConnected());
}

TEST_F(ProfileWindowTest, ShowsTheHighestScoreOfEachGameAndTheirTotal) {
  // A1 takes the higher of 900 and 2500. "Auditory Level 10" matches no game label. Bob's row and
  // the lowercase "ann" row belong to other names.
  AddRow({1, "Ann", 900, "2023-01-02 10:00:00", "Auditory Level 1"});
  AddRow({2, "Ann", 2500, "2023-01-03 10:00:00", "Auditory Level 1"});
  AddRow({3, "Ann", 10000, "2023-01-03 10:00:00", "Auditory Level 10"});
  AddRow({4, "Bob", 9999, "2023-01-04 10:00:00", "Visual Level 3"});
  AddRow({5, "Ann", 1200, "2023-01-05 10:00:00", "Visual Level 3"});
  AddRow({6, "Ann", 700, "2023-01-06 10:00:00", "Visual Level 3"});
  AddRow({7, "ann", 5000, "2023-01-06 10:00:00", "Visual Level 4"});

  ProfileWindow* w = ProfileWindow::Instance();

  // V3 is the higher of 1200 and 700, and the grand total is 2500 + 1200 = 3700.
  EXPECT_EQ(w->AScore1, 2500);
  EXPECT_EQ(w->VScore3, 1200);
  std::vector<QString> shown;
  for (platform::Label* v : Values(w)) shown.push_back(v->GetText());
  EXPECT_EQ(shown, (std::vector<QString>{"2500", "0", "0", "0", "0", "0", "0", "0", "0", "1200",
                                         "0", "0", "0", "0"}));
  // 2500 is above 2000, so it shows green; 1200 shows yellow.
  EXPECT_EQ(w->LabelHighestA1->TextColor(), kGreen);
  EXPECT_EQ(w->LabelHighestV3->TextColor(), kYellow);
  EXPECT_EQ(w->ATotal, 2500);
  EXPECT_EQ(w->VTotal, 1200);
  EXPECT_EQ(w->GrandTotal, 3700);
  EXPECT_EQ(w->LabelGrandTotal->GetText(), "Grand Total: 3700");
}

TEST_F(ProfileWindowTest, AScorePassesAbove2000) {
  struct Case {
    int score;
    Color color;
  } cases[] = {{1, kYellow}, {2000, kYellow}, {2001, kGreen}, {99999, kGreen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    // Restart clears the rows and state of the previous case before new rows are added.
    Restart();
    AddBest("Ann", std::vector<int>(14, c.score));
    ProfileWindow* w = ProfileWindow::Instance();
    for (platform::Label* v : Values(w)) {
      EXPECT_EQ(v->GetText(), QString::number(c.score));
      EXPECT_EQ(v->TextColor(), c.color) << v->Name().toStdString();
    }
  }
}

TEST_F(ProfileWindowTest, TheGrandTotalDoesNotOverflow) {
  // 14 games × 2,000,000,000 = 28,000,000,000, which is beyond the 32-bit range. GrandTotal must
  // hold the whole sum, and the label must print it unclipped.
  AddBest("Ann", std::vector<int>(14, 2000000000));
  ProfileWindow* w = ProfileWindow::Instance();
  EXPECT_EQ(w->GrandTotal, 28000000000LL);
  EXPECT_EQ(w->LabelGrandTotal->GetText(), "Grand Total: 28000000000");
}

// ---- awards -------------------------------------------------------------------------

TEST_F(ProfileWindowTest, AwardsAreWonLevelByLevelAndStopAtTheFirstLevelNotPassed) {
  // Auditory levels 1-7, then visual levels 1-7.
  struct Case {
    const char* what;
    std::vector<int> best;
    std::vector<int> awards;
  } cases[] = {
      {"only level 1 passed in both",
       {2001, 100, 100, 100, 100, 100, 100, 2001, 100, 100, 100, 100, 100, 100},
       {1}},
      {"level 2 passed in the auditory game only",
       {2500, 2500, 2500, 2500, 2500, 2500, 2500, 2500, 1999, 2500, 2500, 2500, 2500, 2500},
       {1}},
      {"level 1 at 2000 in the visual game",
       {2500, 2500, 2500, 2500, 2500, 2500, 2500, 2000, 2500, 2500, 2500, 2500, 2500, 2500},
       {}},
      {"levels 1 to 3",
       {2100, 2200, 2300, 0, 2500, 2500, 2500, 2100, 2200, 2300, 2400, 2500, 2500, 2500},
       {1, 2, 3}},
      {"every level", std::vector<int>(14, 2001), {1, 2, 3, 4, 5, 6, 7}},
  };
  // An award for level n shows only when both the auditory and the visual best of level n exceed
  // 2000 and every lower level has its award. For example, visual level 2 at 1999 stops the awards
  // at {1}, and auditory level 4 at 0 stops them at {1, 2, 3} even though levels 5-7 pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    AddBest("Ann", c.best);
    ProfileWindow* w = ProfileWindow::Instance();
    EXPECT_EQ(VisibleAwards(w), c.awards);
  }
}

TEST_F(ProfileWindowTest, ClickingAnAwardShowsItsNoteSilently) {
  AddBest("Ann", std::vector<int>(14, 2500));
  ProfileWindow* w = ProfileWindow::Instance();
  // The journal is cleared so that only sounds from the award clicks are checked.
  platform::SoundJournal::Clear();
  for (platform::Label* award : Awards(w)) {
    // A second click keeps the note; neither click plays a sound or closes the window.
    Click(award);
    Click(award);
    EXPECT_EQ(award->GetText(), "Dr. Halvorsen is working on this...");
  }
  EXPECT_TRUE(Played().empty());
  EXPECT_EQ(ProfileWindow::Current(), w);
}

// ---- buttons ------------------------------------------------------------------------

TEST_F(ProfileWindowTest, TheButtonsClickThenLeadOnOrQuit) {
  struct Case {
    const char* control;
    const char* opens;  // nullptr: the program quits
  } cases[] = {
      {"ButtonMenu", "MainMenuWindow"},
      {"ButtonNew", "LoginWindow"},
      {"ButtonQuit", nullptr},
      {"LabelLexidash1", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    Restart();
    ProfileWindow* w = ProfileWindow::Instance();
    platform::SoundJournal::Clear();
    // Set to 77 so the check below shows that leading on resets the score to 0.
    LM::StudentScore = 77;

    Click(w->ControlNamed(c.control));
    // Opening and closing windows takes effect only after pending events run.
    testsupport::ProcessEvents();

    ASSERT_FALSE(Played().empty());
    EXPECT_EQ(Played().front(), "Click");
    // Leading on closes the profile and opens exactly the named window without quitting; the other
    // two controls request a quit with code 0.
    if (c.opens) {
      EXPECT_EQ(ProfileWindow::Current(), nullptr);
      EXPECT_EQ(QString(c.opens) == "MainMenuWindow", MainMenuWindow::Current() != nullptr);
      EXPECT_EQ(QString(c.opens) == "LoginWindow", LoginWindow::Current() != nullptr);
      EXPECT_EQ(LM::StudentScore, 0);
      EXPECT_FALSE(platform::QuitRequested());
    } else {
      EXPECT_TRUE(platform::QuitRequested());
      EXPECT_EQ(platform::QuitCode(), 0);
    }
    EXPECT_TRUE(platform::UnhandledErrors().empty());
  }
}

// ---- the road from the score window ----------------------------------------------------

TEST_F(ProfileWindowTest, TheProfileShowsTheGameJustStoredAndIsFreshOnEachVisit) {
  // The score window stores 2600 as Auditory Level 3, so the profile shows it under A3. The total
  // is 2400 + 2100 + 2600 = 7100, and only award 1 shows because level 2 has no rows.
  AddRow({1, "Ann", 2400, "2023-01-02 10:00:00", "Auditory Level 1"});
  AddRow({2, "Ann", 2100, "2023-01-02 10:00:00", "Visual Level 1"});

  LM::StudentScore = 2600;
  Click(ScoreWindow::Instance()->ButtonProfile);
  testsupport::ProcessEvents();
  ProfileWindow* first = ProfileWindow::Current();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->LabelHighestA3->GetText(), "2600");
  EXPECT_EQ(VisibleAwards(first), (std::vector<int>{1}));
  EXPECT_EQ(first->LabelGrandTotal->GetText(), "Grand Total: 7100");
  // The click changes only this window's award label; the next visit builds a new window, whose
  // label reads the prompt again.
  Click(first->LabelLevel1Award);
  first->Close();
  testsupport::ProcessEvents();

  // 3000 is stored as Visual Level 2, giving 7100 + 3000 = 10100. Award 2 stays hidden because
  // Auditory Level 2 still has no row.
  LM::GameType = "Visual";
  LM::GameLevel = 2;
  LM::StudentScore = 3000;
  Click(ScoreWindow::Instance()->ButtonProfile);
  testsupport::ProcessEvents();
  ProfileWindow* second = ProfileWindow::Current();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->LabelHighestV2->GetText(), "3000");
  EXPECT_EQ(second->LabelLevel1Award->GetText(), "Click here to print Level 1 Award");
  EXPECT_EQ(VisibleAwards(second), (std::vector<int>{1}));
  EXPECT_EQ(second->LabelGrandTotal->GetText(), "Grand Total: 10100");
  EXPECT_TRUE(Messages().empty());
}

// ---- names and faults -------------------------------------------------------------------

TEST_F(ProfileWindowTest, ANameWithQuotesSeesOnlyItsOwnScores) {
  // Both names hold single quotes, and the second is shaped like an always-true condition. Ann's
  // rows at 3000 must not be counted, so only the 1500 row shows, with no award.
  for (const char* name : {"O'Brien", "x' OR '1'='1"}) {
    SCOPED_TRACE(name);
    Restart();
    AddBest("Ann", std::vector<int>(14, 3000));
    AddRow({99, name, 1500, "2023-01-02 10:00:00", "Auditory Level 1"});
    LM::StudentName = name;
    ProfileWindow* w = ProfileWindow::Instance();
    EXPECT_EQ(w->LabelProfileName->GetText(), name);
    EXPECT_EQ(w->LabelHighestA1->GetText(), "1500");
    EXPECT_EQ(w->LabelGrandTotal->GetText(), "Grand Total: 1500");
    EXPECT_TRUE(VisibleAwards(w).empty());
  }
}

// A missing file gives the not-found message and then the no-connect message. A file that is not a
// database gives only no-connect. A missing table gives no message, just zeros.
TEST_F(ProfileWindowTest, AnUnreadableDatabaseShowsZerosAfterItsMessages) {
  struct Case {
    const char* what;
    std::vector<QString> messages;
  } cases[] = {
      {"missing file", {kNotFound, kNoConnect}},
      {"not a database", {kNoConnect}},
      {"no table Scores", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    const QString what = c.what;
    if (what == "missing file") {
      QFile::remove(DbPath());
    } else if (what == "not a database") {
      QFile::remove(DbPath());
      QFile f(DbPath());
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      // Plain text repeated 100 times fills the file with something that is not a database.
      f.write(QByteArray("not a database\n").repeated(100));
    } else {
      Direct d(DbPath());
      d.Exec("DROP TABLE Scores");
    }
    ProfileWindow* w = ProfileWindow::Instance();
    EXPECT_EQ(Messages(), c.messages);
    for (platform::Label* v : Values(w)) EXPECT_EQ(v->GetText(), "0");
    EXPECT_EQ(w->LabelGrandTotal->GetText(), "Grand Total: 0");
    EXPECT_TRUE(VisibleAwards(w).empty());
    EXPECT_TRUE(platform::UnhandledErrors().empty());
    // Reading the profile must not create the missing file.
    if (what == "missing file") EXPECT_FALSE(QFile::exists(DbPath()));
  }
}

}  // namespace
