// Help: its cost, the sequence that speaks the word, the prompt and the first
// letter, and the pick of the letter as the answer.
#include <gtest/gtest.h>

#include "AuditoryFixture.h"

namespace auditory_test {
namespace {

class HelpTest : public AuditoryTest {
 protected:
  // Every test here listens for the interface sounds and for spoken words and letters, so their
  // fixtures are installed before any window opens.
  void SetUp() override {
    AuditoryTest::SetUp();
    WithGameSounds();
    WithSounds({"Big", "Be", "A", "The", "Tee"});
  }
  // Opens level 1 at `firstWord` and answers `answers` words by mouse, so that
  // the word of slot firstWord + 7 x answers is on show.
  AuditoryWindow* OpenAfterAnswers(int firstWord, int answers) {
    // One draw for the first word number, then a row draw of 1 for each of the answers + 1 words
    // presented, so the correct word sits in row 1 each time.
    std::vector<int> draws = {firstWord};
    for (int i = 0; i <= answers; ++i) draws.push_back(1);
    AuditoryWindow* w = OpenAtFirstWord(1, draws);
    for (int i = 0; i < answers; ++i) {
      // Each answer is followed by the 800 ms pause that brings up the next word.
      Click(w->CorrectWord);
      testsupport::Advance(kNextWordMs);
    }
    return w;
  }
  // The sounds played since the journal was last cleared, with their times
  // after `since`.
  std::vector<std::pair<std::string, int64_t>> PlayedSince(int64_t since) const {
    std::vector<std::pair<std::string, int64_t>> out;
    // Times are made relative to `since`, so expectations read as offsets from the request.
    for (auto [name, at] : PlayedWithTimes()) out.push_back({name, at - since});
    return out;
  }
};

TEST_F(HelpTest, ARequestChargesAtOnceThenSpeaksWordPromptAndLetter) {
  // First word 3 is big; at 10 points a letter its three letters cost 30, taken on the click
  // before any sound plays.
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1});
  LM::StudentScore = 100;
  platform::SoundJournal::Clear();
  const int64_t asked = Elapsed();
  Click(w->CanvasHelp);
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 70));
  EXPECT_EQ(LM::HTNum, 0);
  EXPECT_EQ(w->HelpTimer->Mode(), 2);

  // The letter appears exactly 3000 ms after the request, not one millisecond sooner.
  testsupport::Advance(2999);
  EXPECT_FALSE(w->HelpLetter->Visible());
  testsupport::Advance(1);
  EXPECT_TRUE(w->HelpLetter->Visible());
  EXPECT_EQ(w->HelpLetter->GetText(), "b");
  EXPECT_EQ(LM::FirstLetter, "b");
  EXPECT_EQ(w->HelpTimer->Mode(), 0);
  EXPECT_EQ(LM::HTNum, 0);
  // The request's click, then the word at 0.5 s, the prompt at 1.5 s and the letter's sound at 3.0
  // s.
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"Click", 0}, {"Big", 500}, {"StartsWithLetter", 1500}, {"Be", 3000}};
  EXPECT_EQ(PlayedSince(asked), expected);
  EXPECT_EQ(LM::StudentScore, 70) << "the sequence costs nothing more";
}

TEST_F(HelpTest, ThePenaltyIsTenAPerLetterFlooredAtZero) {
  struct Case {
    int firstWord, answers, score;
    const char* word;
    int after;
  };
  // a (first word 6) costs 10, so 25 becomes 15; the (3 + 7 x 2 = 17) costs 30, exactly the 30
  // held; big at a score of 0 stays at 0.
  const Case cases[] = {
      {6, 0, 25, "a", 15},
      {3, 2, 30, "the", 0},
      {3, 0, 0, "big", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    AuditoryWindow* w = OpenAfterAnswers(c.firstWord, c.answers);
    ASSERT_EQ(LM::ThisWord, c.word);
    LM::StudentScore = c.score;
    Click(w->CanvasHelp);
    EXPECT_EQ(LM::StudentScore, c.after);
    testsupport::Advance(3000);
    EXPECT_TRUE(w->HelpLetter->Visible()) << "the whole sequence runs whatever the score";
    EXPECT_EQ(w->HelpLetter->GetText(), QString(c.word).left(1));
    // Closing the window and resetting the scripted draws lets the next case open a fresh game.
    w->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
  }
}

TEST_F(HelpTest, PickingTheLetterAnswersTheWordWithoutCountingIt) {
  // Draws 3, 1, 1: the word big, then the word that follows the pick.
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1, 1});
  LM::StudentScore = 50;
  Click(w->CanvasHelp);
  testsupport::Advance(3000);
  ASSERT_TRUE(w->HelpLetter->Visible());
  const int time = LM::TimeRemaining;
  const QString title = w->Title();
  platform::SoundJournal::Clear();

  // Picking the letter plays only Chimes, gives back the 30 charged, counts no word, keeps the
  // time and the title, and moves the word number from 3 to 6.
  Click(w->HelpLetter);
  EXPECT_EQ(Played(), QStringList({"Chimes"}));
  EXPECT_EQ(LM::StudentScore, 50) << "the charge comes back";
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 50));
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::TimeRemaining, time);
  EXPECT_EQ(w->Title(), title);
  EXPECT_EQ(LM::RNum, 6);
  EXPECT_EQ(w->LabelRNum->GetText(), "6");
  EXPECT_EQ(LM::SelectionStatus, 1);
  EXPECT_FALSE(w->HelpLetter->Visible());
  EXPECT_FALSE(w->WrongWord1->Visible());
  EXPECT_TRUE(w->CorrectWord->Visible());

  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(LM::ThisWord, "a");
  EXPECT_TRUE(w->CanvasHelp->Visible()) << "the help button is back with the new word";
}

TEST_F(HelpTest, APickMovesTheWalkByThreeWithTheSameWrap) {
  // Six answers walk first word 2 by 7 to 44; the pick adds 3 to reach 47, and the word after it
  // comes from row 2.
  AuditoryWindow* w = OpenAfterAnswers(2, 6);  // 2, 9, ..., 44
  ASSERT_EQ(LM::RNum, 44);
  Click(w->CanvasHelp);
  testsupport::Advance(3000);
  Click(w->HelpLetter);
  EXPECT_EQ(LM::RNum, 47);
  testsupport::Advance(kNextWordMs);
  EXPECT_EQ(LM::RNum, 2);
  EXPECT_EQ(w->LabelRNum->GetText(), "2");
}

TEST_F(HelpTest, TheHKeyAsksAgainAndTheSequenceStartsAfresh) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1});
  LM::StudentScore = 100;
  platform::SoundJournal::Clear();
  const int64_t asked = Elapsed();
  // H works as the help button does: it hides the button and charges 30 at once.
  Key(w, Qt::Key_H);
  EXPECT_FALSE(w->CanvasHelp->Visible());
  EXPECT_EQ(LM::StudentScore, 70);
  testsupport::Advance(1000);
  EXPECT_EQ(LM::HTNum, 2);
  // A second H 1000 ms in charges another 30 and sets the step counter back to 0 before the prompt
  // could play.
  Key(w, Qt::Key_H);
  EXPECT_EQ(LM::StudentScore, 40) << "asking again costs again";
  EXPECT_EQ(LM::HTNum, 0);
  testsupport::Advance(3000);
  // The first sequence stops after its word; the second request's word, prompt and letter follow
  // at 1.5, 2.5 and 4.0 s after the first request.
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"Click", 0}, {"Big", 500}, {"Click", 1000}, {"Big", 1500}, {"StartsWithLetter", 2500},
      {"Be", 4000}};
  EXPECT_EQ(PlayedSince(asked), expected);

  // After the last step a new request begins again at the word.
  ASSERT_EQ(w->HelpTimer->Mode(), 0);
  platform::SoundJournal::Clear();
  // With the sequence over, a new request starts again from the click and the word.
  const int64_t again = Elapsed();
  Key(w, Qt::Key_H);
  testsupport::Advance(500);
  const std::vector<std::pair<std::string, int64_t>> restart = {{"Click", 0}, {"Big", 500}};
  EXPECT_EQ(PlayedSince(again), restart);
}

// A second request between two steps of the running sequence starts it from
// its first step: word, prompt and letter come 0.5, 1.5 and 3.0 s after the
// latest request, never early on the old rhythm.
TEST_F(HelpTest, ARequestBetweenStepsRestartsTheRhythm) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1});
  LM::StudentScore = 100;
  Click(w->CanvasHelp);
  // 1200 ms falls between the word (500) and the prompt (1500) of the first request.
  testsupport::Advance(1200);
  platform::SoundJournal::Clear();
  const int64_t again = Elapsed();
  Key(w, Qt::Key_H);
  EXPECT_EQ(LM::StudentScore, 40);
  testsupport::Advance(2999);
  EXPECT_FALSE(w->HelpLetter->Visible());
  testsupport::Advance(1);
  EXPECT_TRUE(w->HelpLetter->Visible());
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"Click", 0}, {"Big", 500}, {"StartsWithLetter", 1500}, {"Be", 3000}};
  EXPECT_EQ(PlayedSince(again), expected);
}

}  // namespace
}  // namespace auditory_test
