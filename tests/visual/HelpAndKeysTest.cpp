// Help and keys while a word is on show: the help button takes wrong
// pictures away in canvas order, the game button replays the word, H helps
// for 10 points a character, Escape ends the game through the countdown.
// Every cost is floored at 0.
#include <gtest/gtest.h>

#include <functional>

#include "VisualFixture.h"

namespace visual_test {
namespace {

class HelpTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    WithGameSounds();
    WithSounds({"Apple", "I"});
  }
};

// One help on the first word ("apple", all pictures on show), from a score.
TEST_F(HelpTest, EachHelpCostsItsPointsFlooredAtZero) {
  struct Case {
    const char* what;
    int before;
    std::function<void(VisualWindow*)> act;
    int after;
    int helps;  // added to VHelpNum
    const char* wrongLeft;
  };
  const Case cases[] = {
      {"wrong pick", 100, [](VisualWindow* w) { Click(w->Picture3); }, 90, 1, "24"},
      {"wrong pick at 5", 5, [](VisualWindow* w) { Click(w->Picture4); }, 0, 1, "23"},
      {"help button", 100, [](VisualWindow* w) { Click(w->CanvasHelp); }, 90, 1, "34"},
      {"help button at 5", 5, [](VisualWindow* w) { Click(w->CanvasHelp); }, 0, 1, "34"},
      {"replay", 250, [](VisualWindow* w) { Click(w->CanvasWordsVisual); }, 150, 3, "234"},
      {"replay at 60", 60, [](VisualWindow* w) { Click(w->CanvasWordsVisual); }, 0, 3, "234"},
      {"H on apple", 120, [](VisualWindow* w) { Key(w, Qt::Key_H); }, 70, 0, "34"},
      {"H on apple at 30", 30, [](VisualWindow* w) { Key(w, Qt::Key_H); }, 0, 0, "34"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VisualWindow* w = OpenAtFirstWord(1, {1, 4});
    LM::StudentScore = c.before;
    LM::VHelpNum = 2;
    platform::SoundJournal::Clear();
    c.act(w);
    EXPECT_EQ(Played(), QStringList({"Click"}));
    EXPECT_EQ(LM::StudentScore, c.after);
    EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", c.after));
    EXPECT_EQ(LM::VHelpNum, 2 + c.helps);
    EXPECT_EQ(WrongShown(w), c.wrongLeft);
    EXPECT_TRUE(w->Picture1->Visible());
    EXPECT_EQ(LM::SelectionStatus, 0);
    EXPECT_EQ(LM::VisualCount, 0);
    EXPECT_EQ(LM::TimeRemaining, 120);
    CloseGame(w);
  }
}

// The help button goes by canvas, not by place on screen: Picture2, then
// Picture3, then Picture4, and the button goes with the last.
TEST_F(HelpTest, TheHelpButtonRemovesTheWrongPicturesInCanvasOrder) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 4});
  LM::StudentScore = 100;
  const std::pair<const char*, bool> steps[] = {{"34", true}, {"4", true}, {"", false}};
  int score = 100;
  for (auto [left, buttonStays] : steps) {
    Click(w->CanvasHelp);
    score -= 10;
    EXPECT_EQ(WrongShown(w), left);
    EXPECT_EQ(w->CanvasHelp->Visible(), buttonStays) << left;
    EXPECT_EQ(LM::StudentScore, score);
  }
  EXPECT_EQ(LM::VHelpNum, 3);
  Click(w->Picture1);
  EXPECT_EQ(LM::StudentScore, 120) << "Picture1 still scores in full";
}

// After a wrong pick of Picture4 the help removes Picture2 and Picture3 and
// the button stays; a further click has nothing to remove: it counts 1 and
// costs nothing.
TEST_F(HelpTest, HelpWithNothingLeftToRemoveCountsButCostsNothing) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 2});
  LM::StudentScore = 100;
  Click(w->Picture4);
  Click(w->CanvasHelp);
  Click(w->CanvasHelp);
  ASSERT_EQ(WrongShown(w), "");
  ASSERT_EQ(LM::StudentScore, 70);
  EXPECT_TRUE(w->CanvasHelp->Visible());
  EXPECT_EQ(LM::VHelpNum, 3);

  LM::StudentScore = 65;  // the name line still says 70
  platform::SoundJournal::Clear();
  Click(w->CanvasHelp);
  EXPECT_EQ(Played(), QStringList({"Click"}));
  EXPECT_EQ(LM::StudentScore, 65);
  EXPECT_EQ(LM::VHelpNum, 4);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 70)) << "the name line is left";
  EXPECT_TRUE(w->CanvasHelp->Visible());
}

// H costs 10 per character of the word, charged before it looks: with no
// wrong picture left it hides the help button instead.
TEST_F(HelpTest, TheHKeyChargesThenHides) {
  const std::pair<const char*, int> words[] = {{"apple", 50}, {"I", 10}, {"don't", 50}};
  for (auto [word, cost] : words) {
    SCOPED_TRACE(word);
    VisualWindow* w = Open(1, {1, 3});
    LM::W[1] = word;
    testsupport::Advance(kFirstWordMs);
    LM::StudentScore = 1000;
    const char* left[] = {"34", "4", ""};
    for (int i = 0; i < 3; ++i) {
      Key(w, Qt::Key_H);
      EXPECT_EQ(WrongShown(w), left[i]);
      EXPECT_TRUE(w->CanvasHelp->Visible());
      EXPECT_EQ(LM::StudentScore, 1000 - cost * (i + 1));
    }
    platform::SoundJournal::Clear();
    Key(w, Qt::Key_H);
    EXPECT_EQ(Played(), QStringList({"Click"}));
    EXPECT_EQ(LM::StudentScore, 1000 - 4 * cost) << "charged with nothing left to remove";
    EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 1000 - 4 * cost));
    EXPECT_FALSE(w->CanvasHelp->Visible());
    EXPECT_TRUE(w->Picture1->Visible());
    EXPECT_EQ(LM::VHelpNum, 0) << "H is not counted";
    CloseGame(w);
  }
}

// Every key event while H is down runs the H steps, whichever key raised it.
TEST_F(HelpTest, AnyKeyWhileHIsDownHelpsAgain) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 500;
  QTest::keyPress(w->widget(), Qt::Key_H);
  EXPECT_EQ(LM::StudentScore, 450);
  QTest::keyClick(w->widget(), Qt::Key_A);
  EXPECT_EQ(LM::StudentScore, 400);
  EXPECT_EQ(WrongShown(w), "4");
  QTest::keyRelease(w->widget(), Qt::Key_H);
  platform::SoundJournal::Clear();
  QTest::keyClick(w->widget(), Qt::Key_A);
  QTest::keyClick(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  EXPECT_TRUE(Played().isEmpty()) << "other keys do nothing";
  EXPECT_EQ(LM::StudentScore, 400);
  EXPECT_EQ(LM::VisualCount, 0);
}

// H and Escape down together: the H steps run first, on the open word.
TEST_F(HelpTest, HAndEscapeTogetherHelpThenEnd) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 500;
  QTest::keyPress(w->widget(), Qt::Key_H);  // 450
  platform::SoundJournal::Clear();
  QTest::keyPress(w->widget(), Qt::Key_Escape);
  QTest::keyRelease(w->widget(), Qt::Key_Escape);
  QTest::keyRelease(w->widget(), Qt::Key_H);
  EXPECT_EQ(Played(), QStringList({"Click", "Click"}));
  EXPECT_EQ(LM::StudentScore, 400);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_EQ(LM::TimeRemaining, 1);
}

TEST_F(HelpTest, TheReplaySpeaksTheWordHalfASecondLater) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 300;
  w->CanvasHelp->SetVisible(false);
  platform::SoundJournal::Clear();
  Click(w->CanvasWordsVisual);
  EXPECT_TRUE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->SayPictureTimer->Mode(), 1);
  testsupport::Advance(499);
  EXPECT_EQ(Played(), QStringList({"Click"}));
  testsupport::Advance(1);
  EXPECT_EQ(Played(), QStringList({"Click", "Apple"}));
  EXPECT_EQ(WrongShown(w), "234") << "the replay takes no picture away";
}

class EscapeTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    WithGameSounds();
  }
};

// Escape takes the word away at once; the countdown's next tick ends the
// game with no bonus, under the time-out title.
TEST_F(EscapeTest, EscapeEndsTheGameAtTheNextTick) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  Click(w->Picture2);  // 0 points, one help
  testsupport::Advance(2 * kTickMs + 400);  // 118 ticks left
  platform::SoundJournal::Clear();
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(Played(), QStringList({"Click"}));
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_TRUE(w->CorrectWord->Visible());
  for (platform::Canvas* c : AllPictures(w)) EXPECT_FALSE(c->Visible());
  EXPECT_TRUE(w->CanvasHelp->Visible()) << "the help button waits for the tick";
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  EXPECT_EQ(w->VisualTimer->Mode(), 2);
  EXPECT_EQ(LM::TimeRemaining, 1);
  EXPECT_EQ(w->Title(), RunningTitle(118, 0, 1));

  testsupport::Advance(599);
  EXPECT_TRUE(w->GamePhases().InPlay());
  testsupport::Advance(1);
  EXPECT_TRUE(w->GamePhases().InResults());
  EXPECT_EQ(w->Title(), TimeUpTitle(0));
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->VBonusTime, 0);
  EXPECT_EQ(w->LabelVisualBonus->GetText(), "Time Bonus: 0");
}

// Escape in the pause after a right pick: no next word comes.
TEST_F(EscapeTest, EscapeAfterARightPickStopsTheNextWord) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  Click(w->Picture1);
  testsupport::Advance(300);
  Key(w, Qt::Key_Escape);
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  EXPECT_FALSE(w->Picture1->Visible());
  testsupport::Advance(700);  // the tick
  EXPECT_TRUE(w->GamePhases().InResults());
  EXPECT_EQ(LM::StudentScore, 50) << "the pick counts, the bonus is 0";
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(LM::ThisWord, "apple");
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
}

}  // namespace
}  // namespace visual_test
