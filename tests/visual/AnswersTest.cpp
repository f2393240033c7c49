// Picks: the right pick scores by the word's length, adds a tick, has the word
// spoken and walks the level's slots; a wrong pick costs 10 and takes its
// picture away. Every level is played to its end by right picks alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "VisualFixture.h"

namespace visual_test {
namespace {

class LevelWalkTest : public VisualTest {};

// Each level: its first slot, how many different slots a game walks (the
// end bound and the wrap amount), and the slot the game starts on here.
struct Level {
  int level;
  int lo;
  int n;
  int start;
};
const Level kLevels[] = {
    {1, 1, 36, 2},     {2, 51, 36, 53},   {3, 101, 30, 101}, {4, 151, 30, 152},
    {5, 201, 30, 203}, {6, 251, 45, 251}, {7, 301, 45, 302},
};

// Every level played to its end by clicking Picture1 at every word: n
// different slots that cover the level's block, then the first slot again,
// whose right pick ends the game.
TEST_F(LevelWalkTest, EveryLevelWalksItsBlockAndEndsOnPickNPlusOne) {
  for (const Level& l : kLevels) {
    SCOPED_TRACE(l.level);
    LM::StudentScore = 0;
    VisualWindow* w = OpenAtFirstWord(l.level, {l.start});
    std::vector<int> walked;
    int points = 0;
    for (int guard = 0; guard < 60 && w->GamePhases().InPlay(); ++guard) {
      walked.push_back(LM::RNum);
      ASSERT_EQ(LM::ThisWord, LM::W[LM::RNum]);
      ASSERT_EQ(w->CorrectWord->GetText(), LM::ThisWord);
      ASSERT_TRUE(w->Picture1->Visible());
      points += 10 * int(LM::ThisWord.size());
      Click(w->Picture1);
      ASSERT_EQ(LM::VisualCount, int(walked.size()));
      if (w->GamePhases().InPlay()) {
        EXPECT_EQ(LM::StudentScore, points);
        EXPECT_EQ(w->NextTimer2->Mode(), 1);
        testsupport::Advance(kNextWordMs);
      }
    }
    ASSERT_EQ(int(walked.size()), l.n + 1) << "the game ends on right pick n + 1";
    // After k picks the slot is lo + (start - lo + 7k) mod n.
    for (int k = 0; k <= l.n; ++k)
      EXPECT_EQ(walked[k], l.lo + (l.start - l.lo + 7 * k) % l.n) << "word " << k + 1;
    std::set<int> different(walked.begin(), walked.end() - 1);
    EXPECT_EQ(int(different.size()), l.n);
    EXPECT_EQ(*different.begin(), l.lo);
    EXPECT_EQ(*different.rbegin(), l.lo + l.n - 1);
    EXPECT_EQ(walked.back(), walked.front()) << "the last word is the first again";

    // The last right pick ends the game at once and arms no next word.
    EXPECT_TRUE(w->GamePhases().InResults());
    EXPECT_EQ(w->NextTimer2->Mode(), 0);
    EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
    EXPECT_EQ(w->VBonusTime, LM::TimeRemaining);
    EXPECT_EQ(LM::StudentScore, points + 50 * w->VBonusTime);
    EXPECT_EQ(w->LabelVScore->GetText(), "Score: " + QString::number(points));
    CloseGame(w);
  }
}

// The wrap of a few walks, one pick at a time.
TEST_F(LevelWalkTest, ThePickAfterTheWrapBoundComesBackByTheWrapAmount) {
  struct Step {
    int level;
    int start;
    int from;  // the slot shown
    int to;    // the slot of the next word
  };
  const Step steps[] = {{1, 2, 2, 9}, {1, 2, 36, 7}, {1, 1, 30, 1}, {3, 101, 126, 103},
                        {6, 253, 295, 257}, {7, 301, 343, 305}};
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << "level " << s.level << " from " << s.from);
    VisualWindow* w = OpenAtFirstWord(s.level, {s.start});
    for (int guard = 0; guard < 60 && LM::RNum != s.from; ++guard) {
      Click(w->Picture1);
      testsupport::Advance(kNextWordMs);
    }
    ASSERT_EQ(LM::RNum, s.from);
    Click(w->Picture1);
    EXPECT_EQ(LM::RNum, s.to);
    testsupport::Advance(kNextWordMs);
    EXPECT_EQ(LM::ThisWord, LM::W[s.to]);
    CloseGame(w);
  }
}

// A level outside 1 to 7 draws no first slot and has no row: a right pick
// scores but walks nowhere and ends nothing.
TEST_F(LevelWalkTest, ALevelWithoutARowScoresButArmsNoWord) {
  LM::RNum = 5;
  VisualWindow* w = OpenAtFirstWord(8, {1});
  ASSERT_EQ(LM::ThisWord, "a");
  Click(w->Picture1);
  EXPECT_EQ(LM::StudentScore, 10);
  EXPECT_EQ(LM::RNum, 12);
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  EXPECT_TRUE(w->GamePhases().InPlay());
}

class PickTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    WithGameSounds();
    WithSounds({"Apple", "Dont", "I"});
  }
};

TEST_F(PickTest, ARightPickScoresTheWordsLengthAndSpeaksIt) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 3});
  LM::StudentScore = 20;
  LM::VHelpNum = 2;
  platform::SoundJournal::Clear();
  Click(w->Picture1);
  EXPECT_EQ(Played(), QStringList({"Chimes"}));
  EXPECT_EQ(LM::SelectionStatus, 1);
  EXPECT_EQ(LM::VisualCount, 1);
  EXPECT_EQ(LM::TimeRemaining, 121);
  EXPECT_EQ(LM::RNum, 8);
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_EQ(LM::VHelpNum, 2);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 70));
  EXPECT_TRUE(w->Picture1->Visible());
  EXPECT_EQ(WrongShown(w), "");
  EXPECT_TRUE(w->CanvasHelp->Visible()) << "the help button stays";
  EXPECT_EQ(LM::RNum2, 3) << "Picture1 stays where it stood";

  testsupport::Advance(499);
  EXPECT_EQ(Played(), QStringList({"Chimes"}));
  testsupport::Advance(1);
  EXPECT_EQ(Played(), QStringList({"Chimes", "Apple"}));
  testsupport::Advance(kNextWordMs - 500);
  EXPECT_EQ(Played(), QStringList({"Chimes", "Apple", "SofterClick"}));
  EXPECT_EQ(LM::ThisWord, "in");
}

// Every character of the shown word counts, apostrophe included.
TEST_F(PickTest, PointsCountEveryCharacterOfTheShownWord) {
  const std::pair<const char*, int> words[] = {{"I", 10}, {"don't", 50}, {"good-bye", 80},
                                                {"apple", 50}};
  for (auto [word, points] : words) {
    VisualWindow* w = Open(1, {1, 1});
    LM::W[1] = word;
    testsupport::Advance(kFirstWordMs);
    ASSERT_EQ(w->CorrectWord->GetText(), word);
    LM::StudentScore = 0;
    Click(w->Picture1);
    EXPECT_EQ(LM::StudentScore, points) << word;
    CloseGame(w);
  }
}

TEST_F(PickTest, ASecondClickOnTheAnsweredWordOnlyChimes) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1, 1});
  platform::SoundJournal::Clear();
  Click(w->Picture1);
  testsupport::Advance(300);
  Click(w->Picture1);
  EXPECT_EQ(Played(), QStringList({"Chimes", "Chimes"}));
  EXPECT_EQ(LM::StudentScore, 50);
  EXPECT_EQ(LM::VisualCount, 1);
  EXPECT_EQ(LM::TimeRemaining, 121);
  EXPECT_EQ(LM::RNum, 8);
  EXPECT_EQ(w->NextTimer2->Mode(), 1);
  testsupport::Advance(1000);
  EXPECT_EQ(Played(), QStringList({"Chimes", "Chimes", "Apple"})) << "the word is spoken once";
  // The word comes 2000 ms after the first click.
  testsupport::Advance(kNextWordMs - 1300 - 1);
  EXPECT_EQ(LM::ThisWord, "apple");
  testsupport::Advance(1);
  EXPECT_EQ(LM::ThisWord, "in");
}

TEST_F(PickTest, WrongPicksCostTenEachAndLeavePictureOneToScoreInFull) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 2});
  LM::StudentScore = 100;
  struct Step {
    platform::Canvas* canvas;
    int score;
    const char* left;
  };
  const Step steps[] = {{w->Picture3, 90, "24"}, {w->Picture2, 80, "4"}, {w->Picture4, 70, ""}};
  for (const Step& s : steps) {
    platform::SoundJournal::Clear();
    Click(s.canvas);
    EXPECT_EQ(Played(), QStringList({"Click"}));
    EXPECT_EQ(LM::StudentScore, s.score);
    EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", s.score));
    EXPECT_EQ(WrongShown(w), s.left);
    EXPECT_TRUE(w->CanvasHelp->Visible());
  }
  EXPECT_EQ(LM::VHelpNum, 3);
  EXPECT_EQ(LM::VisualCount, 0);
  EXPECT_EQ(LM::TimeRemaining, 120);
  EXPECT_EQ(LM::RNum, 1);
  EXPECT_EQ(LM::SelectionStatus, 0);
  Click(w->Picture1);
  EXPECT_EQ(LM::StudentScore, 120);
}

TEST_F(PickTest, AWrongPickShowsTheHelpButtonAgainAndFloorsAtZero) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 5;
  w->CanvasHelp->SetVisible(false);  // as the help leaves it after its last picture
  Click(w->Picture2);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 0));
  EXPECT_TRUE(w->CanvasHelp->Visible());
  Click(w->Picture3);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::VHelpNum, 2);
}

TEST_F(PickTest, TheWordLabelOnlyClicks) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 40;
  platform::SoundJournal::Clear();
  Click(w->CorrectWord);
  EXPECT_EQ(Played(), QStringList({"Click"}));
  EXPECT_EQ(LM::StudentScore, 40);
  EXPECT_EQ(LM::SelectionStatus, 0);
  EXPECT_EQ(LM::VHelpNum, 0);
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
}

}  // namespace
}  // namespace visual_test
