// Input outside the play: answers, help and the game keys do nothing during
// the intro, before the first word and on the results screen, so the score
// shown is the score handed over; a help sequence never outlives its word.
#include <gtest/gtest.h>

#include <functional>

#include "AuditoryFixture.h"
#include "scores/ScoreWindow.h"

namespace auditory_test {
namespace {

class PhasesTest : public AuditoryTest {
 protected:
  void SetUp() override {
    AuditoryTest::SetUp();
    WithGameSounds();
    WithSounds({"Big", "It", "Be", "Eye"});
  }
  // Every answer key, H and Escape, pressed one after another.
  static void PressGameKeys(AuditoryWindow* w) {
    for (int digit = 1; digit <= 4; ++digit) Keypad(w, digit);
    Key(w, Qt::Key_H);
    Key(w, Qt::Key_Escape);
  }
};

TEST_F(PhasesTest, TheIntroIgnoresAnswersHelpAndEscape) {
  // As an earlier game's last round left them: row 2 held the word, open.
  LM::RNum2 = 2;
  LM::SelectionStatus = 0;
  AuditoryWindow* w = Open(1, {3, 1});
  AdvanceTo(60 * kStepMs);
  platform::SoundJournal::Clear();
  PressGameKeys(w);

  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::TimeRemaining, 120);
  EXPECT_EQ(LM::SelectionStatus, 0);
  EXPECT_EQ(w->NextTimer->Mode(), 0) << "no word in the middle of the intro";
  EXPECT_EQ(w->HelpTimer->Mode(), 0);

  // The intro runs on as before; the first word comes at its time.
  AdvanceTo(70 * kStepMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Set...");
  AdvanceTo(kFirstWordMs - 1);
  EXPECT_FALSE(w->CorrectWord->Visible());
  AdvanceTo(kFirstWordMs);
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_EQ(w->CorrectWord->GetText(), "big");
}

TEST_F(PhasesTest, KeypadAndHNeedAWordOnShow) {
  LM::RNum2 = 2;
  LM::SelectionStatus = 0;
  AuditoryWindow* w = Open(1, {3, 1});
  AdvanceTo(kIntroEndMs + 100);  // the countdown runs, the first word is not out yet
  platform::SoundJournal::Clear();
  for (int digit = 1; digit <= 4; ++digit) Keypad(w, digit);
  Key(w, Qt::Key_H);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::TimeRemaining, 120);
  EXPECT_EQ(w->HelpTimer->Mode(), 0);

  AdvanceTo(kFirstWordMs);
  EXPECT_EQ(LM::RNum2, 1);
  Keypad(w, 1);
  EXPECT_EQ(LM::AuditoryCount, 1) << "with the word on show the keypad answers";
}

// The game ends by time while its last word is unanswered: nothing a student
// does on the results screen changes the score shown and handed over.
TEST_F(PhasesTest, TheResultsScreenIgnoresAnswersHelpAndKeys) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1, 3});
  Click(w->CorrectWord);  // 30 points, one more tick
  const int64_t end = kIntroEndMs + 121 * kTickMs;
  AdvanceTo(end);
  ASSERT_EQ(w->CorrectWord->GetText(), "Game Over");
  ASSERT_EQ(LM::SelectionStatus, 0) << "the word on show when time ran out was not answered";
  ASSERT_EQ(LM::StudentScore, 30);

  platform::SoundJournal::Clear();
  Click(w->CorrectWord);
  PressGameKeys(w);
  Click(w->HelpLetter);
  Click(w->CanvasHelp);
  testsupport::Advance(3000);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::StudentScore, 30);
  EXPECT_EQ(LM::AuditoryCount, 1);
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_FALSE(w->HelpLetter->Visible());
  EXPECT_EQ(w->NextTimer->Mode(), 0);
  EXPECT_EQ(w->HelpTimer->Mode(), 0);
  EXPECT_EQ(w->LabelAScore->GetText(), "Score: 30");
  EXPECT_EQ(w->LabelFinalAScore->GetText(), "Final Score: 30");

  AdvanceTo(end + 12000 - 1);
  EXPECT_EQ(LM::StudentScore, 30);
  AdvanceTo(end + 12000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
}

TEST_F(PhasesTest, TheBonusIsAddedOnce) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1});
  LM::StudentScore = 100;
  LM::TimeRemaining = 10;
  w->AddAuditoryBonus();
  ASSERT_EQ(LM::StudentScore, 600);
  w->AddAuditoryBonus();
  EXPECT_EQ(LM::StudentScore, 600);
  EXPECT_EQ(w->FinalAScore, 600);
  EXPECT_EQ(w->LabelAScore->GetText(), "Score: 100");
  EXPECT_EQ(w->LabelFinalAScore->GetText(), "Final Score: 600");
}

TEST_F(PhasesTest, AHelpSequenceEndsWithItsWord) {
  struct Case {
    const char* what;
    std::function<void(AuditoryWindow*)> act;
  };
  const Case cases[] = {
      {"answered by mouse", [](AuditoryWindow* w) { Click(w->CorrectWord); }},
      {"answered by keypad", [](AuditoryWindow* w) { Keypad(w, 1); }},
      {"Escape", [](AuditoryWindow* w) { Key(w, Qt::Key_Escape); }},
      {"game over", [](AuditoryWindow* w) { w->AddAuditoryBonus(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AuditoryWindow* w = OpenAtFirstWord(1, {3, 1, 1});
    Click(w->CanvasHelp);
    testsupport::Advance(1000);  // the word has been spoken again
    c.act(w);
    EXPECT_EQ(w->HelpTimer->Mode(), 0);
    EXPECT_EQ(LM::HTNum, 0);
    EXPECT_FALSE(w->HelpLetter->Visible());

    // Neither this word's letter nor the next word's comes later.
    platform::SoundJournal::Clear();
    testsupport::Advance(4000);
    EXPECT_FALSE(Played().contains("StartsWithLetter"));
    EXPECT_FALSE(Played().contains("Be"));
    EXPECT_FALSE(Played().contains("Eye"));
    EXPECT_FALSE(w->HelpLetter->Visible());
    w->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
  }
}

TEST_F(PhasesTest, HelpIsOnlyForAWordThatStillTakesAnAnswer) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1, 1});
  LM::StudentScore = 100;
  Click(w->CorrectWord);  // 130; the help button stays during the pause
  ASSERT_TRUE(w->CanvasHelp->Visible());
  platform::SoundJournal::Clear();
  Click(w->CanvasHelp);
  Key(w, Qt::Key_H);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::StudentScore, 130);
  EXPECT_TRUE(w->CanvasHelp->Visible());
  EXPECT_EQ(w->HelpTimer->Mode(), 0);
}

TEST_F(PhasesTest, ThePictureButtonSpeaksTheWordInEveryPhase) {
  const std::pair<const char*, int64_t> phases[] = {
      {"intro", kStepMs}, {"play", kFirstWordMs}, {"results", kIntroEndMs + 120 * kTickMs + 1}};
  for (auto [phase, at] : phases) {
    AuditoryWindow* w = Open(1, {3, 1});
    AdvanceTo(at);
    LM::StudentScore = 40;
    platform::SoundJournal::Clear();
    Click(w->CanvasWordsAuditory);
    EXPECT_EQ(Played(), QStringList({"SofterClick", "Big"})) << phase;
    EXPECT_EQ(LM::StudentScore, 40) << phase;
    w->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
  }
}

}  // namespace
}  // namespace auditory_test
