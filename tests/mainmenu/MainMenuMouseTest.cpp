// The main menu as it opens, its picture buttons, and the game and level
// choices by mouse with the hand-over to the game windows.
#include "MenuFixture.h"
#include "app/MainMenuBar.h"
#include "platform/Application.h"
#include "scores/ModuleLX2.h"

namespace LM = LexidashModule;
using menu_test::kGamePage;
using menu_test::kLevelWords;
using menu_test::kSlideTick;
using menu_test::MenuFixture;
using platform::Color;

namespace {

class MainMenuTest : public MenuFixture {};

// After opening, both timers are idle and no sound plays even when 10 s pass on the manual clock,
// so opening alone starts nothing.
TEST_F(MainMenuTest, OpensTitledWithBothColumnsAtTheirPlacesAndNothingMoving) {
  EXPECT_EQ(menu_->Title(), "Lexidash 1.25");
  EXPECT_EQ(menu_->GetMenuBar(), MainMenuBar::Instance());
  EXPECT_EQ(menu_->Width(), 1200);
  EXPECT_EQ(menu_->Height(), 900);
  EXPECT_TRUE(menu_->HasBackColor());
  EXPECT_EQ(menu_->BackColor(), Color::Hex(0x060EFF));
  EXPECT_TRUE(menu_->Visible());

  // The rectangle is packed as left, top, width, height, so one comparison checks all four.
  auto place = [](platform::Control* c) {
    return std::vector<int>{c->Left(), c->Top(), c->Width(), c->Height()};
  };
  EXPECT_EQ(place(menu_->CanvasAuditory), (std::vector<int>{25, 120, 200, 80}));
  EXPECT_EQ(place(menu_->CanvasVisual), (std::vector<int>{270, 120, 200, 80}));
  // The rows are 50 pixels apart, from 213 for row 0 to 513 for row 6, with the auditory column at
  // left 25 and the visual column at 270.
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(place(AuditoryColumn()[row]), (std::vector<int>{25, 213 + 50 * row, 200, 40}));
    EXPECT_EQ(place(VisualColumn()[row]), (std::vector<int>{270, 213 + 50 * row, 200, 40}));
  }
  // 16 is 7 auditory levels plus 7 visual levels plus the 2 picture buttons, all visible at
  // opening.
  EXPECT_EQ(Shown().size(), 16u);

  platform::Label* title = menu_->LabelLexidash;
  EXPECT_TRUE(title->Visible());
  EXPECT_EQ(title->GetText(), "Lexidash");
  EXPECT_EQ(title->TextFont(), "Times New Roman");
  EXPECT_EQ(title->TextSize(), 80);
  EXPECT_EQ(title->TextColor(), Color::Hex(0xFFE505));
  EXPECT_TRUE(title->Underline());
  EXPECT_FALSE(title->Bold());
  EXPECT_EQ(place(title), (std::vector<int>{25, 25, 381, 84}));

  EXPECT_EQ(menu_->GamePageTimer->Mode(), 0);
  EXPECT_EQ(menu_->GamePageTimer->Period(), 2000);
  EXPECT_EQ(menu_->VisualShiftTimer->Mode(), 0);
  EXPECT_EQ(menu_->VisualShiftTimer->Period(), 40);
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
  testsupport::Advance(10000);
  EXPECT_EQ(MainMenuWindow::Current(), menu_);
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
}

// Nonzero counters are set while no menu is open; building a new one must zero them and clear
// TimeString, while the student, the score, the game choice and RNum stay as they were.
TEST_F(MainMenuTest, OpeningResetsTheCountersAndKeepsTheGameChoiceAndStudent) {
  // Processing events lets the closed menu go before Instance builds the new one that performs the
  // reset.
  menu_->Close();
  testsupport::ProcessEvents();
  LM::AuditoryCount = 4;
  LM::BonusTime = 9;
  LM::HelpNumber = 2;
  LM::HTNum = 6;
  LM::LSTNum = 1390;  // the login intro ran on
  LM::RSGNum = 90;
  LM::TimeRemaining = 37;
  LM::TimeString = "0:37";
  LM::VHelpNum = 3;
  LM::VisualCount = 11;
  LM::VSTNum = 26;
  LM::WBTNum = 5;
  LM::StudentName = "Ann";
  LM::StudentScore = 310;
  LM::GameType = "Visual";
  LM::GameLevel = 5;
  LM::RNum = 207;

  MainMenuWindow::Instance();
  for (int32_t v : {LM::AuditoryCount, LM::BonusTime, LM::HelpNumber, LM::HTNum, LM::LSTNum,
                    LM::RSGNum, LM::TimeRemaining, LM::VHelpNum, LM::VisualCount, LM::VSTNum,
                    LM::WBTNum})
    EXPECT_EQ(v, 0);
  EXPECT_EQ(LM::TimeString, "");
  EXPECT_EQ(LM::StudentName, "Ann");
  EXPECT_EQ(LM::StudentScore, 310);
  EXPECT_EQ(LM::GameType, "Visual");
  EXPECT_EQ(LM::GameLevel, 5);
  EXPECT_EQ(LM::RNum, 207);
  // The date of a score is taken when the score window opens, not here.
  EXPECT_EQ(ModuleLX2::myDate, nullptr);
}

// Two rounds show that each picture-button click plays Click and then that button's prompt, every
// time, while no column hides, nothing slides and no game is chosen.
TEST_F(MainMenuTest, GamePictureButtonsOnlySpeakTheirPrompt) {
  for (int round = 0; round < 2; ++round) {
    Click(menu_->CanvasAuditory);
    Click(menu_->CanvasVisual);
  }
  EXPECT_EQ(PlayedFrom(0), (std::vector<QString>{"Click", "ListenLearn", "Click", "LookSee",
                                                 "Click", "ListenLearn", "Click", "LookSee"}));
  EXPECT_EQ(Shown().size(), 16u);
  EXPECT_EQ(menu_->CanvasVisual->Left(), 270);
  EXPECT_EQ(menu_->GamePageTimer->Mode(), 0);
  EXPECT_EQ(menu_->VisualShiftTimer->Mode(), 0);
  EXPECT_EQ(LM::GameType, "");
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);
}

// Five slide ticks run first; the title click then plays only Click and requests quit with code 0,
// so a running slide does not hold back quitting.
TEST_F(MainMenuTest, AClickOnTheTitleQuitsAlsoDuringTheSlide) {
  Click(menu_->Level_V2);
  testsupport::Advance(5 * kSlideTick);
  const size_t mark = Mark();
  Click(menu_->LabelLexidash);
  EXPECT_EQ(PlayedFrom(mark), std::vector<QString>{"Click"});
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_EQ(platform::QuitCode(), 0);
}

// ---- Auditory levels ---------------------------------------------------------

class AuditoryLevelClick : public MainMenuTest, public ::testing::WithParamInterface<int> {};

// The earlier "Visual" choice and the score of 840 are both overwritten by the click itself, and
// the auditory game is visible at once, before the menu closes.
TEST_P(AuditoryLevelClick, StartsTheAuditoryGameAndClosesTheMenu) {
  const int level = GetParam();
  platform::Canvas* chosen = AuditoryColumn()[level - 1];
  LM::StudentScore = 840;
  LM::GameType = "Visual";
  Click(chosen);

  EXPECT_EQ(PlayedFrom(0), (std::vector<QString>{"Click", kLevelWords[level]}));
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, level);
  EXPECT_EQ(LM::StudentScore, 0);
  ASSERT_NE(AuditoryWindow::Current(), nullptr);
  EXPECT_TRUE(AuditoryWindow::Current()->Visible());

  if (level == 1) {
    // Level 1 closes the menu in the click itself.
    EXPECT_EQ(MainMenuWindow::Current(), nullptr);
    return;
  }
  // For levels 2 to 7 only the auditory picture and the chosen level stay visible, and the menu
  // closes at exactly kGamePage: at 1999 ms it is still current, at 2000 ms it is gone.
  EXPECT_EQ(Shown(), (std::set<QString>{"CanvasAuditory", chosen->Name()}));
  testsupport::Advance(kGamePage - 1);
  EXPECT_EQ(MainMenuWindow::Current(), menu_);
  testsupport::Advance(1);
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);
  EXPECT_NE(AuditoryWindow::Current(), nullptr);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
}

// Range's end is exclusive, so this runs levels 1 to 7, one per auditory row.
INSTANTIATE_TEST_SUITE_P(Levels, AuditoryLevelClick, ::testing::Range(1, 8));

// ---- Visual levels and the slide -----------------------------------------------

class VisualLevelClick : public MainMenuTest, public ::testing::WithParamInterface<int> {};

// A visual click chooses the game but does not open it: only the visual picture and the chosen
// level stay shown, and the score waits for the slide to end.
TEST_P(VisualLevelClick, SlidesTheVisualColumnLeftThenOpensTheVisualGame) {
  const int level = GetParam();
  platform::Canvas* chosen = VisualColumn()[level - 1];
  LM::StudentScore = 620;
  Click(chosen);

  EXPECT_EQ(PlayedFrom(0), (std::vector<QString>{"Click", kLevelWords[level]}));
  EXPECT_EQ(LM::GameType, "Visual");
  EXPECT_EQ(LM::GameLevel, level);
  EXPECT_EQ(LM::VSTNum, 0);
  EXPECT_EQ(LM::StudentScore, 620);  // left alone until the slide ends
  EXPECT_EQ(Shown(), (std::set<QString>{"CanvasVisual", chosen->Name()}));
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);

  // Ticks 1 to 25 each move the button and the whole visual column 10 pixels.
  for (int tick = 1; tick <= 25; ++tick) {
    // One kSlideTick fires VisualShiftTimer once; VSTNum counts the ticks, so tick 25 leaves every
    // visual canvas at 270 - 10 * 25 = 20.
    testsupport::Advance(kSlideTick);
    ASSERT_EQ(LM::VSTNum, tick);
    ASSERT_EQ(menu_->CanvasVisual->Left(), 270 - 10 * tick) << "tick " << tick;
    for (platform::Canvas* c : VisualColumn()) {
      ASSERT_EQ(c->Left(), 270 - 10 * tick) << c->Name().toStdString();
    }
    // Tops never change during the slide; only left positions move.
    ASSERT_EQ(menu_->CanvasVisual->Top(), 120);
    ASSERT_EQ(chosen->Top(), 213 + 50 * (level - 1));
    ASSERT_EQ(VisualWindow::Current(), nullptr) << "tick " << tick;
    ASSERT_EQ(MainMenuWindow::Current(), menu_);
  }
  EXPECT_EQ(Shown(), (std::set<QString>{"CanvasVisual", chosen->Name()}));

  // Tick 26 finds the button at 20: it opens the visual game.
  testsupport::Advance(kSlideTick);
  // The game opens in the tick itself, before any further time passes.
  VisualWindow* game = VisualWindow::Current();
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->Visible());
  EXPECT_EQ(game->Title(), "Lexidash - Visual Sight Words ");
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);
  EXPECT_EQ(LM::VSTNum, 26);
  // The score is zeroed only here, at the opening tick, while an auditory start zeroes it in the
  // click.
  EXPECT_EQ(LM::StudentScore, 0);
  // The closed menu is only destroyed once events are processed.
  EXPECT_EQ(menu_->CanvasVisual->Left(), 23);
  EXPECT_EQ(chosen->Left(), 20);
  // Only the click's two sounds were played; the 26 ticks and the opening play nothing.
  EXPECT_EQ(PlayedFrom(0).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Levels, VisualLevelClick, ::testing::Range(1, 8));

// Level 1 also opens after 26 ticks; the game window matches the menu's size and background and
// uses the same menu bar instance.
TEST_F(MainMenuTest, TheVisualGameWindowIsTheBlueWindowWithTheMenuBar) {
  Click(menu_->Level_V1);
  testsupport::Advance(26 * kSlideTick);
  VisualWindow* game = VisualWindow::Current();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->Width(), 1200);
  EXPECT_EQ(game->Height(), 900);
  EXPECT_TRUE(game->HasBackColor());
  EXPECT_EQ(game->BackColor(), Color::Hex(0x060EFF));
  EXPECT_EQ(game->GetMenuBar(), MainMenuBar::Instance());
}

// After 10 ticks Level_V4 stands at 270 - 10 * 10 = 170. A second click replays its sounds and
// zeroes VSTNum but leaves the button there. The game opens on the 26th tick overall, when VSTNum
// has only reached 26 - 10 = 16.
TEST_F(MainMenuTest, ClickingTheSlidingLevelAgainRestartsTheCountButNotTheSlide) {
  Click(menu_->Level_V4);
  testsupport::Advance(10 * kSlideTick);
  const size_t mark = Mark();
  Click(menu_->Level_V4);
  EXPECT_EQ(PlayedFrom(mark), (std::vector<QString>{"Click", "LevelFour"}));
  EXPECT_EQ(LM::VSTNum, 0);
  EXPECT_EQ(menu_->Level_V4->Left(), 170);
  // The end is decided by the position: still 26 ticks from the first click.
  testsupport::Advance(15 * kSlideTick);
  EXPECT_EQ(VisualWindow::Current(), nullptr);
  testsupport::Advance(kSlideTick);
  EXPECT_NE(VisualWindow::Current(), nullptr);
  EXPECT_EQ(LM::VSTNum, 16);
  EXPECT_EQ(LM::GameLevel, 4);
  testsupport::ProcessEvents();
  // Once the closed menu is destroyed, the game is the only open window, so the repeated click did
  // not open a second game.
  EXPECT_EQ(platform::Window::OpenWindows().size(), 1u);
}

// A visual game is opened and closed first; the new menu comes back with all 16 canvases, left 270
// for the visual column, idle timers and VSTNum 0.
TEST_F(MainMenuTest, TheNextVisitShowsTheMenuAsDesignedAgain) {
  Click(menu_->Level_V6);
  testsupport::Advance(26 * kSlideTick);
  VisualWindow::Current()->Close();
  testsupport::ProcessEvents();

  MainMenuWindow* again = MainMenuWindow::Instance();
  // The fixture's helpers read through menu_, so it must point at the new window and not the
  // destroyed one.
  menu_ = again;
  EXPECT_EQ(Shown().size(), 16u);
  EXPECT_EQ(again->CanvasVisual->Left(), 270);
  for (platform::Canvas* c : VisualColumn()) EXPECT_EQ(c->Left(), 270);
  EXPECT_EQ(again->VisualShiftTimer->Mode(), 0);
  EXPECT_EQ(again->GamePageTimer->Mode(), 0);
  EXPECT_EQ(LM::VSTNum, 0);
  // A new choice works on the new window.
  Click(again->Level_A2);
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 2);
}

// ---- A game once started is not started again --------------------------------------

TEST_F(MainMenuTest, AfterAnAuditoryClickTheChosenLevelTakesNoFurtherClick) {
  // The second click on the chosen level plays nothing, leaves the score of 40 and keeps the same
  // game window, and the menu still closes after kGamePage.
  Click(menu_->Level_A4);
  AuditoryWindow* game = AuditoryWindow::Current();
  LM::StudentScore = 40;  // the game has begun to count
  const size_t mark = Mark();
  Click(menu_->Level_A4);
  EXPECT_TRUE(PlayedFrom(mark).empty());
  EXPECT_EQ(LM::StudentScore, 40);
  EXPECT_EQ(AuditoryWindow::Current(), game);
  testsupport::Advance(kGamePage);
  EXPECT_EQ(MainMenuWindow::Current(), nullptr);
}

// Closing the auditory game during the wait does not quit. After the wait, a new menu that differs
// from the old one is current and is the only open window.
TEST_F(MainMenuTest, AGameClosedDuringTheHandOverLeavesAFreshMenu) {
  Click(menu_->Level_A3);
  ASSERT_NE(AuditoryWindow::Current(), nullptr);
  // The close box of the game window while the menu still waits to close.
  AuditoryWindow::Current()->widget()->close();
  testsupport::ProcessEvents();
  EXPECT_FALSE(platform::QuitRequested());
  testsupport::Advance(kGamePage);
  testsupport::ProcessEvents();

  MainMenuWindow* again = MainMenuWindow::Current();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, menu_);
  EXPECT_TRUE(again->Visible());
  EXPECT_EQ(platform::Window::OpenWindows().size(), 1u);
  EXPECT_FALSE(platform::QuitRequested());
  // Pointed at the new menu so Shown checks the window now on screen.
  menu_ = again;
  EXPECT_EQ(Shown().size(), 16u);
  // It takes a new choice.
  Click(again->Level_A5);
  EXPECT_NE(AuditoryWindow::Current(), nullptr);
  EXPECT_EQ(LM::GameLevel, 5);
}

}  // namespace
