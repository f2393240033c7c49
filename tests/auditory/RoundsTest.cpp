// The word rounds: presenting a word in rows drawn at random, answers by mouse
// and keypad, their scores, Escape, and the walk through a level's words.
#include <gtest/gtest.h>

#include <QApplication>
#include <array>
#include <functional>
#include <QKeyEvent>
#include <set>

#include "AuditoryFixture.h"
#include "scores/ScoreWindow.h"

namespace auditory_test {
namespace {

// Level 1 with the first draw 3 asks "big" with "for", "out" and "is".
constexpr int kBig = 3;

// Fixture for the round tests: each test gets the base auditory setup plus the game sounds, and
// CloseGame lets one test open several games in a row.
class RoundsTest : public AuditoryTest {
 protected:
  // The base SetUp runs first so the game sounds are added on top of its state rather than before
  // it.
  void SetUp() override {
    AuditoryTest::SetUp();
    WithGameSounds();
  }
  // Closes the game so that the next one can open afresh.
  static void CloseGame() {
    // Closes the current game window if there is one, then processes events so the close completes
    // before the random script and the sound journal are emptied; the next OpenAtFirstWord then
    // sees only its own draws and sounds.
    if (AuditoryWindow* w = AuditoryWindow::Current()) w->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
    platform::SoundJournal::Clear();
  }
};

// Each drawn row rotates the four labels one slot down the 60-pixel grid: row 1 puts CorrectWord
// at 240, row 2 puts it at 300 with WrongWord3 wrapped up to 240, and so on to row 4 at 420.
TEST_F(RoundsTest, AWordIsPresentedInTheRowsItsDrawGives) {
  WithSounds({"Big"});
  // Tops of CorrectWord, WrongWord1, WrongWord2, WrongWord3 by the drawn row.
  const std::array<int, 4> tops[] = {
      {240, 300, 360, 420}, {300, 360, 420, 240}, {360, 420, 240, 300}, {420, 240, 300, 360}};
  for (int row = 1; row <= 4; ++row) {
    // The first draw picks word 3 of level 1 and the second becomes RNum2, the row of the correct
    // word.
    AuditoryWindow* w = OpenAtFirstWord(1, {kBig, row});
    EXPECT_EQ(LM::RNum2, row);
    const platform::Label* labels[] = {w->CorrectWord, w->WrongWord1, w->WrongWord2, w->WrongWord3};
    const char* texts[] = {"big", "for", "out", "is"};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(labels[i]->Top(), tops[row - 1][i]) << "row " << row << ", label " << i;
      EXPECT_EQ(labels[i]->Left(), 40);
      EXPECT_TRUE(labels[i]->Visible());
      EXPECT_EQ(labels[i]->GetText(), texts[i]);
    }
    EXPECT_EQ(LM::ThisWord, "big");
    EXPECT_EQ(LM::SelectionStatus, 0);
    EXPECT_EQ(w->LabelRNum->GetText(), "3");
    // LabelRNum carries the word number but stays hidden.
    EXPECT_FALSE(w->LabelRNum->Visible());
    EXPECT_TRUE(w->CanvasHelp->Visible());
    // Presenting a word ends with a SofterClick followed by the word's own sound.
    EXPECT_EQ(Played().mid(Played().size() - 2), QStringList({"SofterClick", "Big"}));
    // Each row opens its own game, so the previous one is closed first.
    CloseGame();
  }
}

// Keypad keys 1 to 4 map to rows from the top, so in each of the four rows the key equal to RNum2
// is the correct word and the others hit whichever wrong word the rotation put in their row.
TEST_F(RoundsTest, KeypadKeysAnswerTheRowsFromTheTop) {
  // The label that each keypad key answers, by the row of the correct word.
  struct Case {
    int row;  // RNum2
    int key;  // keypad 1 to 4
    const char* label;
  };
  const Case cases[] = {
      {1, 1, "CorrectWord"}, {1, 2, "WrongWord1"},  {1, 3, "WrongWord2"},  {1, 4, "WrongWord3"},
      {2, 1, "WrongWord3"},  {2, 2, "CorrectWord"}, {2, 3, "WrongWord1"},  {2, 4, "WrongWord2"},
      {3, 1, "WrongWord2"},  {3, 2, "WrongWord3"},  {3, 3, "CorrectWord"}, {3, 4, "WrongWord1"},
      {4, 1, "WrongWord1"},  {4, 2, "WrongWord2"},  {4, 3, "WrongWord3"},  {4, 4, "CorrectWord"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "RNum2 " << c.row << ", keypad " << c.key);
    AuditoryWindow* w = OpenAtFirstWord(1, {kBig, c.row});
    // A starting score of 100 shows both the gain and the 10-point cost without touching the floor
    // at zero.
    LM::StudentScore = 100;
    // Asserted so the Name call below never dereferences null.
    ASSERT_NE(LabelInRow(w, c.key), nullptr);
    EXPECT_EQ(LabelInRow(w, c.key)->Name(), c.label) << "the key's row shows the label it answers";
    Keypad(w, c.key);
    if (QString(c.label) == "CorrectWord") {
      EXPECT_EQ(LM::AuditoryCount, 1);
      // A correct answer adds 10 per letter: "big" gives 100 + 30 = 130.
      EXPECT_EQ(LM::StudentScore, 130);
      EXPECT_EQ(LM::SelectionStatus, 1);
      EXPECT_EQ(Played().last(), "Chimes");
    } else {
      // A wrong key hides only its own label; the other three, the correct word among them, stay
      // on show.
      EXPECT_FALSE(w->ControlNamed(c.label)->Visible());
      for (const char* other : {"CorrectWord", "WrongWord1", "WrongWord2", "WrongWord3"})
        if (QString(other) != c.label) EXPECT_TRUE(w->ControlNamed(other)->Visible()) << other;
      EXPECT_EQ(LM::AuditoryCount, 0);
      // A wrong answer costs 10 points and one second: 100 to 90 and 120 to 119.
      EXPECT_EQ(LM::StudentScore, 90);
      EXPECT_EQ(LM::TimeRemaining, 119);
      EXPECT_EQ(LM::SelectionStatus, 0);
      EXPECT_EQ(Played().last(), "Click");
    }
    CloseGame();
  }
}

// Digits on the main row are not keypad keys, so they neither answer nor cost anything.
TEST_F(RoundsTest, MainRowDigitsDoNotAnswer) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  // Cleared after opening so that only sounds caused by the key presses would show.
  platform::SoundJournal::Clear();
  for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) Key(w, k);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::TimeRemaining, 120);
}

TEST_F(RoundsTest, ACorrectClickScoresTheWordAndBringsTheNextOne) {
  WithSounds({"It"});
  // The third draw is the row of the next word; row 1 puts "it" at the top, 240.
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 2, 1});
  LM::TimeRemaining = 87;
  LM::AuditoryCount = 11;
  LM::StudentScore = 5;
  Click(w->CorrectWord);
  EXPECT_EQ(Played().last(), "Chimes");
  // The title is written with the time before the correct answer's one-second credit, so it reads
  // 87 while TimeRemaining becomes 88.
  EXPECT_EQ(w->Title(), TitleLine(87, 12)) << "the time before the credit";
  EXPECT_EQ(LM::TimeRemaining, 88);
  EXPECT_EQ(LM::AuditoryCount, 12);
  // 5 + 30 for the three letters of "big".
  EXPECT_EQ(LM::StudentScore, 35);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 35));
  // The next word number is the current one plus 7: 3 + 7 = 10.
  EXPECT_EQ(LM::RNum, 10);
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_FALSE(w->WrongWord1->Visible());
  EXPECT_FALSE(w->WrongWord2->Visible());
  EXPECT_FALSE(w->WrongWord3->Visible());

  // The pause: the word takes no second answer.
  testsupport::Advance(kNextWordMs - 1);
  Click(w->CorrectWord);
  EXPECT_EQ(LM::AuditoryCount, 12);
  EXPECT_EQ(LM::StudentScore, 35);
  EXPECT_EQ(w->CorrectWord->GetText(), "big");

  // The last millisecond of the pause presents the next word and sets SelectionStatus back to 0.
  testsupport::Advance(1);
  EXPECT_EQ(LM::ThisWord, "it");
  EXPECT_EQ(w->CorrectWord->GetText(), "it");
  EXPECT_EQ(w->CorrectWord->Top(), 240);
  EXPECT_TRUE(w->WrongWord1->Visible());
  EXPECT_EQ(LM::SelectionStatus, 0);
  EXPECT_EQ(Played().mid(Played().size() - 2), QStringList({"SofterClick", "It"}));
}

TEST_F(RoundsTest, AWrongClickHidesItsWordAndCosts) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 40;
  // With RNum2 at 1, WrongWord2 sits in row 3.
  Click(w->WrongWord2);
  EXPECT_FALSE(w->WrongWord2->Visible());
  EXPECT_EQ(Played().last(), "Click");
  EXPECT_EQ(LM::StudentScore, 30);
  EXPECT_EQ(LM::TimeRemaining, 119);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 30));
  // Unlike a correct answer, a wrong one does not rewrite the title.
  EXPECT_EQ(w->Title(), "Lexidash - Auditory Sight Words") << "a wrong pick leaves the title";

  // The round stays open: the right word still counts.
  Click(w->CorrectWord);
  EXPECT_EQ(LM::AuditoryCount, 1);
  // 30 left after the wrong pick, plus 30 for "big".
  EXPECT_EQ(LM::StudentScore, 60);
}

TEST_F(RoundsTest, ScoreAndTimeStopAtZero) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 5;
  LM::TimeRemaining = 1;
  // 5 − 10 is floored at 0 and 1 − 1 reaches 0.
  Click(w->WrongWord1);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::TimeRemaining, 0);
  // A second wrong pick at zero leaves both values at zero.
  Click(w->WrongWord3);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::TimeRemaining, 0);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 0));

  // The game goes on until the countdown's next tick ends it.
  EXPECT_EQ(w->CorrectWord->GetText(), "big");
  // TimeRemaining at 0 does not end the game by itself; only the countdown's tick does, so the
  // word is still "big" one millisecond before it.
  AdvanceTo(kFirstTickMs - 1);
  EXPECT_EQ(w->CorrectWord->GetText(), "big");
  AdvanceTo(kFirstTickMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  // With no time left the time bonus is 0.
  EXPECT_EQ(w->ABonusTime, 0);
}

TEST_F(RoundsTest, AWrongRowKeyCostsOnEveryPress) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 20;
  // Key 4 at row 1 is WrongWord3, and it keeps costing after its label is hidden: 20 to 10 to 0
  // (floored), and 120 to 117.
  for (int i = 0; i < 3; ++i) Keypad(w, 4);
  EXPECT_FALSE(w->WrongWord3->Visible());
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::TimeRemaining, 117);
  EXPECT_EQ(Played().count("Click"), 3);
}

TEST_F(RoundsTest, TheCorrectRowKeyAnswersOnce) {
  // Row 3, so keypad 3 is the correct word.
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 3});
  Keypad(w, 3);
  Keypad(w, 3);
  EXPECT_EQ(LM::AuditoryCount, 1);
  EXPECT_EQ(LM::StudentScore, 30);
  // The repeated press is only acknowledged with a Click and scores nothing, so the score stays at
  // 0 + 30.
  EXPECT_EQ(Played().mid(Played().size() - 2), QStringList({"Chimes", "Click"}));
}

// Once the word is answered, by its row or by its help letter, no key charges
// for it until the next word is on show.
TEST_F(RoundsTest, RowKeysChargeNothingForAWordAlreadyAnswered) {
  WithSounds({"Big", "Be", "It"});
  struct Case {
    const char* how;
    std::function<void(AuditoryWindow*)> answer;
  };
  const Case cases[] = {
      {"by its row", [](AuditoryWindow* w) { Keypad(w, 3); }},
      {"by its help letter",
       [](AuditoryWindow* w) {
         // The help path: a click on the help button, a 3000 ms wait, then a click on the help
         // letter, which the assertion below requires to answer the word.
         Click(w->CanvasHelp);
         testsupport::Advance(3000);
         Click(w->HelpLetter);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // The third draw, row 1, places the next word, so keypad 2 is a wrong key once it shows.
    AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 3, 1});
    LM::StudentScore = 100;
    c.answer(w);
    ASSERT_EQ(LM::SelectionStatus, 1);
    // NextTimer in mode 1 means the pause before the next word has started.
    ASSERT_EQ(w->NextTimer->Mode(), 1) << "the next word is on its way";
    const int32_t score = LM::StudentScore;
    const int32_t time = LM::TimeRemaining;
    platform::SoundJournal::Clear();
    // None of these keys is the answered row 3, yet each costs nothing while SelectionStatus is 1.
    for (int digit : {1, 2, 4, 1}) Keypad(w, digit);
    EXPECT_EQ(LM::StudentScore, score);
    EXPECT_EQ(LM::TimeRemaining, time);
    EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", score));
    EXPECT_EQ(Played(), QStringList({"Click", "Click", "Click", "Click"}))
        << "the keys are acknowledged as the answered row's key is";

    // The next word takes the keys again.
    testsupport::Advance(kNextWordMs);
    ASSERT_EQ(LM::SelectionStatus, 0);
    const int32_t timeNow = LM::TimeRemaining;
    Keypad(w, 2);
    EXPECT_EQ(LM::StudentScore, score - 10);
    EXPECT_EQ(LM::TimeRemaining, timeNow - 1);
    // Both cases run in this one test, so each game is closed before the next opens.
    CloseGame();
  }
}

TEST_F(RoundsTest, KeysHeldTogetherActInOneEventAndDoNotRepeat) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 100;
  // At row 1 keypad 2 is WrongWord1: 100 to 90.
  QTest::keyPress(w->widget(), Qt::Key_2, Qt::KeypadModifier);  // row 2: WrongWord1
  EXPECT_EQ(LM::StudentScore, 90);
  // This press acts on every keypad key held, 2 as well as 3, so it charges twice: 90 to 70, and
  // with the first press the time goes 120 to 117.
  QTest::keyPress(w->widget(), Qt::Key_3, Qt::KeypadModifier);  // row 3: WrongWord2, 2 held
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_FALSE(w->WrongWord1->Visible());
  EXPECT_FALSE(w->WrongWord2->Visible());

  // The key's own auto-repeat does not reach the game.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_3, Qt::KeypadModifier, "3", true);
  QApplication::sendEvent(w->widget(), &repeat);
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_EQ(LM::TimeRemaining, 117);
  // Both keys are released so neither is left held once the test ends.
  QTest::keyRelease(w->widget(), Qt::Key_3, Qt::KeypadModifier);
  QTest::keyRelease(w->widget(), Qt::Key_2, Qt::KeypadModifier);
}

TEST_F(RoundsTest, EscapeClearsTheBoardAndEndsTheGameOnTheSecondTick) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 70;
  // Escape plays a Click, hides the four words and the help letter and cuts the time to 2 seconds.
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(Played().last(), "Click");
  for (const char* name : {"CorrectWord", "WrongWord1", "WrongWord2", "WrongWord3", "HelpLetter"})
    EXPECT_FALSE(w->ControlNamed(name)->Visible()) << name;
  EXPECT_TRUE(w->CanvasHelp->Visible()) << "Escape leaves the help button";
  EXPECT_EQ(LM::TimeRemaining, 2);

  // Time 2 means two ticks: the first shows 1 in the title and the second ends the game.
  AdvanceTo(kFirstTickMs);
  EXPECT_EQ(w->Title(), TitleLine(1, 0));
  AdvanceTo(kFirstTickMs + kTickMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_EQ(w->ABonusTime, 0);
  // The final score is the score at Escape, 70, because the time bonus is 0.
  EXPECT_EQ(w->FinalAScore, 70);
}

TEST_F(RoundsTest, AfterEscapeNoWordIsOnShowForTheKeypadHOrTheHelpButton) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  LM::StudentScore = 70;
  Key(w, Qt::Key_Escape);
  ASSERT_TRUE(w->CanvasHelp->Visible());
  platform::SoundJournal::Clear();
  // With no word on show, none of these inputs plays a sound, charges anything or starts the help
  // or next-word timer.
  for (int digit = 1; digit <= 4; ++digit) Keypad(w, digit);
  Key(w, Qt::Key_H);
  Click(w->CanvasHelp);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_EQ(LM::TimeRemaining, 2);
  EXPECT_EQ(w->HelpTimer->Mode(), 0);
  EXPECT_EQ(w->NextTimer->Mode(), 0);
}

// Escape only ever shortens the game: pressed again on every tick it does not
// hold the time at 2, and with less time left it leaves that time.
TEST_F(RoundsTest, EscapeNeverLengthensTheGame) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  // After Escape the time is 2; a second Escape after the first tick must not raise it from 1 back
  // to 2.
  Key(w, Qt::Key_Escape);
  ASSERT_EQ(LM::TimeRemaining, 2);
  AdvanceTo(kFirstTickMs);
  ASSERT_EQ(LM::TimeRemaining, 1);
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(LM::TimeRemaining, 1);
  AdvanceTo(kFirstTickMs + kTickMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  // AuditoryTimer is back in mode 0 once the game is over.
  EXPECT_EQ(w->AuditoryTimer->Mode(), 0);
  CloseGame();

  w = OpenAtFirstWord(1, {kBig, 1});
  // With only 1 second left, Escape keeps 1 rather than raising it to 2, so the first tick ends
  // the game.
  LM::TimeRemaining = 1;
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(LM::TimeRemaining, 1);
  AdvanceTo(kFirstTickMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
}

TEST_F(RoundsTest, EscapeDuringThePauseStillLetsTheNextWordCome) {
  // The third draw, 4, puts the next word in the bottom row, at 420.
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1, 4});
  Click(w->CorrectWord);
  // Escape during the pause hides the answered word but leaves the pause running.
  Key(w, Qt::Key_Escape);
  EXPECT_FALSE(w->CorrectWord->Visible());
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "it");
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_EQ(w->CorrectWord->Top(), 420);
  EXPECT_EQ(LM::SelectionStatus, 0);
}

TEST_F(RoundsTest, NoWordComesOnceTheTimeIsUp) {
  AuditoryWindow* w = OpenAtFirstWord(1, {kBig, 1});
  // Just past a tick, so the full pause ends before the next tick.
  AdvanceTo(kFirstTickMs + 10);  // right after a tick
  Click(w->CorrectWord);
  LM::TimeRemaining = 0;  // as wrong picks in the pause would leave it
  platform::SoundJournal::Clear();
  // When the pause ends with no time left, only the SofterClick plays: no word sound and no new
  // word.
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(Played(), QStringList({"SofterClick"}));
  // The word already answered takes no second answer.
  EXPECT_EQ(LM::SelectionStatus, 1);
  const int32_t score = LM::StudentScore;
  Click(w->CorrectWord);
  EXPECT_EQ(LM::StudentScore, score);
  EXPECT_EQ(w->CorrectWord->GetText(), "big");
  EXPECT_FALSE(w->WrongWord1->Visible());
  // The word number also stays at 3 rather than moving on to 10.
  EXPECT_EQ(w->LabelRNum->GetText(), "3");
  AdvanceTo(kFirstTickMs + kTickMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
}

// A level outside 1 to 7 keeps to no block: a correct answer scores the word
// but neither presents a next word nor ends the game at the 45th; the
// countdown ends it.
TEST_F(RoundsTest, ALevelOutsideOneToSevenPresentsNoNextWord) {
  for (int level : {0, 8, -1}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    LM::RNum = kBig;  // such a level draws no first word
    AuditoryWindow* w = OpenAtFirstWord(level, {1, 1});
    ASSERT_EQ(w->CorrectWord->GetText(), "big");
    LM::StudentScore = 0;
    Click(w->CorrectWord);
    EXPECT_EQ(LM::AuditoryCount, 1);
    EXPECT_EQ(LM::StudentScore, 30);
    // Without a level block the number only grows by 7: 3 + 7 = 10, never wrapped.
    EXPECT_EQ(LM::RNum, kBig + 7) << "no wrap outside the blocks";
    // NextTimer stays in mode 0, so no pause ends in a new word.
    EXPECT_EQ(w->NextTimer->Mode(), 0);
    platform::SoundJournal::Clear();
    testsupport::Advance(kNextWordMs);
    EXPECT_TRUE(Played().isEmpty()) << "no next word";
    EXPECT_EQ(LM::SelectionStatus, 1);

    // The 45th correct answer does not end the game.
    LM::AuditoryCount = 44;
    // Set back by hand, since no next word will reset it, so the same word can be answered again.
    LM::SelectionStatus = 0;
    Click(w->CorrectWord);
    EXPECT_EQ(LM::AuditoryCount, 45);
    EXPECT_EQ(w->CorrectWord->GetText(), "big");
    // Only the countdown can end this game; ABonusTimer is never started.
    EXPECT_EQ(w->AuditoryTimer->Mode(), 2) << "the countdown goes on";
    EXPECT_EQ(w->ABonusTimer->Mode(), 0);
    CloseGame();
  }
}

// Fixture that walks through a level by answering every word; it keeps the game sounds from
// RoundsTest.
class WordWalkTest : public RoundsTest {
 protected:
  // Answers each word with a click as soon as it shows and returns the word
  // numbers presented, until the game ends or `answers` words are done.
  std::vector<int> PlayByMouse(AuditoryWindow* w, int answers) {
    std::vector<int> presented;
    // Stops early once the window is closed or replaced, since the game ends after its 45th
    // correct answer.
    for (int i = 0; i < answers && AuditoryWindow::Current() == w && !w->IsClosed(); ++i) {
      // The hidden LabelRNum gives the number of the word on show.
      presented.push_back(w->LabelRNum->GetText().toInt());
      Click(w->CorrectWord);
      // The 45th answer ends the game, so no pause is waited for after it; this keeps Elapsed at
      // exactly 44 pauses.
      if (LM::AuditoryCount < 45) testsupport::Advance(kNextWordMs);
    }
    return presented;
  }
};

TEST_F(WordWalkTest, Level1PlaysAllFortyFiveWordsThenEndsWithItsBonus) {
  std::vector<int> draws = {5};
  // A first word of 5, then a row for each of the 45 words, cycling 1 to 4.
  for (int i = 0; i < 45; ++i) draws.push_back(1 + i % 4);
  AuditoryWindow* w = OpenAtFirstWord(1, draws);

  const std::vector<int> presented = PlayByMouse(w, 45);
  ASSERT_EQ(presented.size(), 45u);
  // Steps of 7 wrap past 45 by subtracting 45: 40 + 7 = 47 becomes 2. Since 7 and 45 share no
  // factor, 45 steps visit every slot once, as the set below checks.
  EXPECT_EQ(std::vector<int>(presented.begin(), presented.begin() + 8),
            std::vector<int>({5, 12, 19, 26, 33, 40, 2, 9}));
  std::set<int> distinct(presented.begin(), presented.end());
  EXPECT_EQ(distinct.size(), 45u);
  EXPECT_EQ(*distinct.begin(), 1);
  EXPECT_EQ(*distinct.rbegin(), 45);

  int score = 0;
  // The expected word score: 10 per letter over every slot of level 1, from 1 to 45.
  for (int n = 1; n <= 45; ++n) score += 10 * LM::W[n].size();

  // The 45th answer came 44 pauses after the first word, after 32 ticks:
  // 120 - 32 + 44 ticks before its own credit.
  const int64_t end = kFirstWordMs + 44 * kNextWordMs;
  EXPECT_EQ(Elapsed(), end);
  EXPECT_EQ(LM::AuditoryCount, 45);
  EXPECT_EQ(w->Title(), TitleLine(132, 45));
  // The 45th answer's own one-second credit lifts 132 to 133, and the bonus pays 50 per second:
  // 133 × 50 = 6650.
  EXPECT_EQ(w->ABonusTime, 133);
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->NextTimer->Mode(), 0);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  // At game over the name label shows the name alone, without the score line.
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann");
  EXPECT_EQ(w->LabelAScore->GetText(), "Score: " + QString::number(score));
  EXPECT_EQ(w->LabelAuditoryBonus->GetText(), "Time Bonus: 6650");
  EXPECT_EQ(w->LabelFinalAScore->GetText(), "Final Score: " + QString::number(score + 6650));
  EXPECT_EQ(LM::StudentScore, score + 6650);

  // The time left is not counted down any more.
  AdvanceTo(end + 12000 - 1);
  EXPECT_EQ(LM::TimeRemaining, 133);
  EXPECT_TRUE(w->LabelFinalAScore->Visible());
  EXPECT_EQ(LM::StudentScore, score + 6650);
  AdvanceTo(end + 12000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);
}

TEST_F(WordWalkTest, Level7WrapsWithinItsFirstFortyFiveSlots) {
  // Level 7 holds slots 301 to 350, but the walk wraps within 301 to 345: 343 + 7 = 350 becomes
  // 305.
  std::vector<int> draws = {301};
  for (int i = 0; i < 12; ++i) draws.push_back(2);
  AuditoryWindow* w = OpenAtFirstWord(7, draws);
  const std::vector<int> presented = PlayByMouse(w, 11);
  EXPECT_EQ(presented,
            std::vector<int>({301, 308, 315, 322, 329, 336, 343, 305, 312, 319, 326}));
  // After 11 answers the word on show is the 12th of the walk: 326 + 7 = 333.
  EXPECT_EQ(LM::ThisWord, LM::W[333]);
}

TEST_F(WordWalkTest, AWalkLandingOnTheLastSlotIsNotWrapped) {
  // 3, 10, 17, 24, 31, 38, 45: exactly the last slot stays.
  std::vector<int> draws = {3};
  for (int i = 0; i < 8; ++i) draws.push_back(1);
  AuditoryWindow* w = OpenAtFirstWord(1, draws);
  const std::vector<int> presented = PlayByMouse(w, 8);
  // The step after 45 is 52, which wraps to 52 − 45 = 7.
  EXPECT_EQ(presented, std::vector<int>({3, 10, 17, 24, 31, 38, 45, 7}));
}

}  // namespace
}  // namespace auditory_test
