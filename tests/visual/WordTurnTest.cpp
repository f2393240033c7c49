// A word turn: the word of the slot, its four pictures, one of four
// arrangements on the grid, everything shown, the word open for answers; and
// the turn that comes after the game has ended.
#include <gtest/gtest.h>

#include <set>

#include "VisualFixture.h"

namespace visual_test {
namespace {

class WordTurnTest : public VisualTest {};

struct Place {
  int left;
  int top;
  bool operator==(const Place&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Place& p) {
  return os << "(" << p.left << ", " << p.top << ")";
}

Place PlaceOf(const platform::Control* c) { return {c->Left(), c->Top()}; }

// Each arrangement: where Picture1..Picture4 stand.
TEST_F(WordTurnTest, EachArrangementPutsPictureOneOnItsGridPlace) {
  const Place grid[4] = {{400, 200}, {615, 200}, {400, 415}, {615, 415}};
  struct Arrangement {
    int rnum2;
    Place places[4];
  };
  const Arrangement arrangements[] = {
      {1, {{400, 200}, {615, 200}, {400, 415}, {615, 415}}},
      {2, {{615, 200}, {400, 200}, {615, 415}, {400, 415}}},
      {3, {{400, 415}, {615, 415}, {400, 200}, {615, 200}}},
      {4, {{615, 415}, {400, 415}, {615, 200}, {400, 200}}},
  };
  for (const Arrangement& a : arrangements) {
    SCOPED_TRACE(a.rnum2);
    VisualWindow* w = OpenAtFirstWord(1, {1, a.rnum2});
    EXPECT_EQ(LM::RNum2, a.rnum2);
    std::set<std::pair<int, int>> covered;
    for (int i = 0; i < 4; ++i) {
      platform::Canvas* c = AllPictures(w)[i];
      EXPECT_EQ(PlaceOf(c), a.places[i]) << c->Name().toStdString();
      EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
      EXPECT_EQ(c->Width(), 200);
      EXPECT_EQ(c->Height(), 200);
      covered.insert({c->Left(), c->Top()});
    }
    EXPECT_EQ(covered.size(), 4u) << "the four places once each";
    EXPECT_EQ(PlaceOf(w->Picture1), grid[a.rnum2 - 1]);
    EXPECT_EQ(PlaceOf(w->CorrectWord), (Place{100, 360}));
    EXPECT_TRUE(w->CorrectWord->Visible());
    EXPECT_TRUE(w->CanvasHelp->Visible());
    CloseGame(w);
  }
}

TEST_F(WordTurnTest, UnscriptedTurnsDrawEveryArrangement) {
  VisualWindow* w = OpenAtFirstWord(1, {1});
  std::set<int> seen;
  for (int i = 0; i < 60 && seen.size() < 4; ++i) {
    seen.insert(LM::RNum2);
    Click(w->Picture1);
    testsupport::Advance(kNextWordMs);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
}

TEST_F(WordTurnTest, TheFirstTurnOpensTheWordWhateverAnEarlierGameLeft) {
  LM::SelectionStatus = 1;
  VisualWindow* w = OpenAtFirstWord(1, {3, 2});
  EXPECT_EQ(LM::SelectionStatus, 0);
  EXPECT_EQ(LM::ThisWord, "big");
  EXPECT_EQ(w->CorrectWord->GetText(), LM::ThisWord);
  Click(w->Picture1);
  EXPECT_EQ(LM::VisualCount, 1) << "the first pick counts";
}

// A right pick leaves Picture1 alone; wrong picks and help take pictures
// and the help button away; the next turn brings them all back.
TEST_F(WordTurnTest, TheNextTurnShowsEverythingAgain) {
  WithGameSounds();
  VisualWindow* w = OpenAtFirstWord(1, {1, 1, 4, 2});
  Click(w->Picture1);
  ASSERT_EQ(WrongShown(w), "");
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(LM::ThisWord, "in") << "slot 8";
  EXPECT_EQ(WrongShown(w), "234");
  EXPECT_TRUE(w->Picture1->Visible());
  EXPECT_EQ(LM::RNum2, 4);

  Click(w->CanvasHelp);
  Click(w->CanvasHelp);
  Click(w->CanvasHelp);
  ASSERT_FALSE(w->CanvasHelp->Visible());
  Click(w->Picture1);
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(WrongShown(w), "234");
  EXPECT_TRUE(w->CanvasHelp->Visible());
  EXPECT_EQ(LM::RNum2, 2);
  EXPECT_EQ(w->CorrectWord->GetText(), LM::ThisWord);
}

TEST_F(WordTurnTest, NoTurnComesWithoutARightPick) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  Click(w->Picture2);
  testsupport::Advance(30 * kTickMs);
  EXPECT_EQ(LM::ThisWord, "apple");
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  EXPECT_EQ(LM::RNum, 1);
}

// A right pick in the last second arms a turn that comes after the
// countdown has ended the game: it clicks softly and closes the word, and
// nothing else.
TEST_F(WordTurnTest, ATurnAfterTheEndShowsNoWord) {
  WithGameSounds();
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::TimeRemaining = 1;  // the game ends at the next tick, one second away
  testsupport::Advance(kTickMs - 100);
  Click(w->Picture1);  // one more tick: two ticks left
  ASSERT_EQ(LM::TimeRemaining, 2);
  testsupport::Advance(100 + kTickMs);
  ASSERT_EQ(LM::TimeRemaining, 0);
  ASSERT_EQ(w->Title(), TimeUpTitle(1));
  ASSERT_EQ(LM::SelectionStatus, 1);

  platform::SoundJournal::Clear();
  AdvanceTo(kFirstWordMs + kTickMs - 100 + kNextWordMs);
  EXPECT_EQ(Played(), QStringList({"SofterClick"}));
  EXPECT_EQ(LM::SelectionStatus, 0);
  EXPECT_EQ(LM::ThisWord, "apple");
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  for (platform::Canvas* c : AllPictures(w)) EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->VisualTimer->Mode(), 0);
  EXPECT_EQ(LM::StudentScore, 50) << "the bonus of the time-out is 0 and comes once";
  testsupport::Advance(3 * kTickMs);
  EXPECT_EQ(w->Title(), TimeUpTitle(1));
}

}  // namespace
}  // namespace visual_test
