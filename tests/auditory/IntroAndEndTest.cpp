// The frame of a game: the intro's steps and their times, the countdown and
// the title line, the end by time, the results shown line by line and the
// hand-over to the score window; and the title label that quits.
#include <gtest/gtest.h>

#include "AuditoryFixture.h"
#include "platform/Application.h"
#include "scores/ScoreWindow.h"

namespace auditory_test {
namespace {

class IntroTest : public AuditoryTest {};

// Steps 50, 70 and 90 fall at 4000, 5600 and 7200 ms; each writes its text into CorrectWord while
// the label stays hidden.
TEST_F(IntroTest, PromptsComeAtTheirTimesAndStayUnseen) {
  WithGameSounds();
  AuditoryWindow* w = Open(1, {3, 1});

  struct Prompt {
    int step;
    const char* sound;
    const char* text;
  };
  const Prompt prompts[] = {{50, "Ready", "Ready..."}, {70, "Set", "Set..."}, {90, "Go1", "Go!"}};
  for (const Prompt& p : prompts) {
    // One millisecond before its step, the text must not yet be there.
    AdvanceTo(p.step * kStepMs - 1);
    EXPECT_NE(w->CorrectWord->GetText(), p.text) << "before step " << p.step;
    AdvanceTo(p.step * kStepMs);
    EXPECT_EQ(w->CorrectWord->GetText(), p.text) << "step " << p.step;
    EXPECT_FALSE(w->CorrectWord->Visible()) << "the prompts are heard, not seen";
  }
  AdvanceTo(kIntroEndMs);
  // Popp at step 31 (2480 ms) comes before the three prompts, and no other sound plays before step
  // 91.
  const std::vector<std::pair<std::string, int64_t>> expected = {
      {"Popp", 31 * kStepMs}, {"Ready", 4000}, {"Set", 5600}, {"Go1", 7200}};
  EXPECT_EQ(PlayedWithTimes(), expected);
}

TEST_F(IntroTest, StepOneSetsTheFirstWord) {
  // With draws 3, 1, the first step at 80 ms sets the intro counter to 1 and puts word 3, big, on
  // the hidden label.
  AuditoryWindow* w = Open(1, {3, 1});
  testsupport::Advance(kStepMs - 1);
  EXPECT_TRUE(LM::ThisWord.isEmpty());
  testsupport::Advance(1);
  EXPECT_EQ(LM::RSGNum, 1);
  EXPECT_EQ(LM::ThisWord, "big");
  EXPECT_EQ(w->CorrectWord->GetText(), "big");
  EXPECT_FALSE(w->CorrectWord->Visible());
}

TEST_F(IntroTest, PictureAndNameSlideIntoPlace) {
  // After each step: the picture's Left, the name's Left, the name shown.
  struct Step {
    int step;
    int pictureLeft;
    int nameLeft;
    bool nameShown;
  };
  // The picture moves left from 25 to 1 over steps 23 to 30, then jumps back to 25 as the name
  // appears at 225; from 500 the name overshoots through 230, 245 and 242 and settles at 240 by
  // step 38, with the picture at 23.
  const Step steps[] = {
      {1, 25, 225, false},  {22, 25, 225, false}, {23, 20, 225, false}, {24, 15, 225, false},
      {25, 11, 225, false}, {26, 8, 225, false},  {27, 6, 225, false},  {28, 4, 225, false},
      {29, 2, 225, false},  {30, 1, 225, false},  {31, 25, 225, true},  {32, 30, 500, true},
      {33, 25, 350, true},  {34, 23, 275, true},  {35, 23, 230, true},  {36, 23, 245, true},
      {37, 23, 242, true},  {38, 23, 240, true},  {49, 23, 240, true},  {91, 23, 240, true},
  };
  AuditoryWindow* w = Open(1, {3, 1});
  for (const Step& s : steps) {
    AdvanceTo(s.step * kStepMs);
    EXPECT_EQ(w->CanvasWordsAuditory->Left(), s.pictureLeft) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->Left(), s.nameLeft) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->Visible(), s.nameShown) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->GetText(), "Ann") << "step " << s.step;
  }
}

TEST_F(IntroTest, LastStepStartsTheCountdownAndTheFirstWord) {
  WithGameSounds();
  WithSounds({"Big"});
  AuditoryWindow* w = Open(1, {3, 1});
  // Until step 91 neither the countdown nor the next-word timer runs; at step 91 the intro timer
  // stops and they start in modes 2 and 1.
  AdvanceTo(kIntroEndMs - 1);
  EXPECT_EQ(w->AuditoryTimer->Mode(), 0);
  EXPECT_EQ(w->NextTimer->Mode(), 0);
  AdvanceTo(kIntroEndMs);
  EXPECT_EQ(LM::RSGNum, 91);
  EXPECT_EQ(w->RSGTimer->Mode(), 0);
  EXPECT_EQ(w->AuditoryTimer->Mode(), 2);
  EXPECT_EQ(w->NextTimer->Mode(), 1);

  // The first word comes 800 ms after step 91, together with the help button, and is announced by
  // SofterClick and its own sound.
  AdvanceTo(kFirstWordMs - 1);
  EXPECT_FALSE(w->CorrectWord->Visible());
  platform::SoundJournal::Clear();
  AdvanceTo(kFirstWordMs);
  EXPECT_TRUE(w->CorrectWord->Visible());
  EXPECT_TRUE(w->CanvasHelp->Visible());
  EXPECT_EQ(Played(), QStringList({"SofterClick", "Big"}));
  EXPECT_EQ(LM::RSGNum, 91) << "the intro counter stays at its last step";
}

class CountdownTest : public AuditoryTest {};

TEST_F(CountdownTest, TitleKeepsItsDesignUntilTheFirstTick) {
  AuditoryWindow* w = Open(1, {3, 1});
  // The first tick comes 1100 ms after step 91, at 8380 ms; until then the title keeps its design
  // text.
  AdvanceTo(kFirstTickMs - 1);
  EXPECT_EQ(w->Title(), "Lexidash - Auditory Sight Words");
  AdvanceTo(kFirstTickMs);
  // Each tick takes one second off the 120 and shows the count of words completed, here 0.
  EXPECT_EQ(w->Title(), TitleLine(119, 0));
  AdvanceTo(kFirstTickMs + kTickMs);
  EXPECT_EQ(w->Title(), TitleLine(118, 0));
  EXPECT_EQ(LM::TimeRemaining, 118);
}

// Nothing answered: the game ends 120 ticks after the intro, about 132 s
// after opening, with no time bonus; the results follow at 3, 6 and 9 s and
// the score window at 12 s.
TEST_F(CountdownTest, AGameEndsByTimeAndHandsOver) {
  WithGameSounds();
  AuditoryWindow* w = Open(1, {3, 2});
  // 7280 ms of intro plus 120 ticks of 1100 ms.
  const int64_t end = kIntroEndMs + 120 * kTickMs;
  ASSERT_EQ(end, 139280);

  AdvanceTo(end - 1);
  EXPECT_EQ(LM::TimeRemaining, 1);
  EXPECT_EQ(w->Title(), TitleLine(1, 0));
  EXPECT_TRUE(w->WrongWord1->Visible());
  EXPECT_TRUE(w->CanvasHelp->Visible());

  // At 0 the countdown timer stops, the word label becomes a visible Game Over at the row 1
  // position (top 240), and the other choices, the letter and the help button are hidden.
  AdvanceTo(end);
  EXPECT_EQ(LM::TimeRemaining, 0);
  EXPECT_EQ(w->AuditoryTimer->Mode(), 0);
  EXPECT_EQ(w->Title(), TitleLine(1, 0)) << "the last tick leaves the title as it was";
  EXPECT_EQ(w->CorrectWord->GetText(), "Game Over");
  EXPECT_EQ(w->CorrectWord->Top(), 240);
  EXPECT_EQ(w->CorrectWord->Left(), 40);
  EXPECT_TRUE(w->CorrectWord->Visible());
  for (platform::Control* c : {static_cast<platform::Control*>(w->WrongWord1),
                               static_cast<platform::Control*>(w->WrongWord2),
                               static_cast<platform::Control*>(w->WrongWord3),
                               static_cast<platform::Control*>(w->HelpLetter),
                               static_cast<platform::Control*>(w->CanvasHelp)})
    EXPECT_FALSE(c->Visible()) << c->Name().toStdString();
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann");
  // No time left means no bonus, and with no answers the final score is 0.
  EXPECT_EQ(w->ABonusTime, 0);
  EXPECT_EQ(w->FinalAScore, 0);

  // The three result lines, one every 3 s.
  struct Line {
    platform::Label* label;
    const char* text;
  };
  const Line lines[] = {{w->LabelAScore, "Score: 0"},
                        {w->LabelAuditoryBonus, "Time Bonus: 0"},
                        {w->LabelFinalAScore, "Final Score: 0"}};
  // Line i shows at end + 3000 x (i + 1), not one millisecond before, and the earlier lines stay
  // shown.
  for (int i = 0; i < 3; ++i) {
    AdvanceTo(end + 3000 * (i + 1) - 1);
    EXPECT_FALSE(lines[i].label->Visible()) << lines[i].text;
    AdvanceTo(end + 3000 * (i + 1));
    for (int j = 0; j < 3; ++j) EXPECT_EQ(lines[j].label->Visible(), j <= i) << lines[j].text;
    EXPECT_EQ(lines[i].label->GetText(), lines[i].text);
    EXPECT_EQ(lines[i].label->Left(), 40);
  }
  EXPECT_EQ(w->ABonusTimer->Mode(), 0);

  // The hand-over comes 12 s after the end: the game window closes and the score window opens with
  // the game type and level set, without a quit request.
  AdvanceTo(end + 12000 - 1);
  EXPECT_EQ(AuditoryWindow::Current(), w);
  EXPECT_EQ(ScoreWindow::Current(), nullptr);
  AdvanceTo(end + 12000);
  EXPECT_NE(ScoreWindow::Current(), nullptr);
  EXPECT_TRUE(ScoreWindow::Current()->Visible());
  EXPECT_EQ(AuditoryWindow::Current(), nullptr);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 1);
  EXPECT_FALSE(platform::QuitRequested());
}

TEST_F(CountdownTest, TheBonusPaysFiftyPointsATick) {
  // AddAuditoryBonus is called directly on a running game, with the score and the time set by
  // hand.
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 1});
  LM::StudentScore = 230;
  LM::TimeRemaining = 30;
  w->AddAuditoryBonus();
  EXPECT_EQ(w->ABonusTime, 30);
  EXPECT_EQ(LM::TimeRemaining, 30);
  EXPECT_EQ(w->LabelAScore->GetText(), "Score: 230");
  // 30 ticks left at 50 points each give 1500, and 230 + 1500 = 1730 becomes the student's score;
  // the time itself is not reduced.
  EXPECT_EQ(w->LabelAuditoryBonus->GetText(), "Time Bonus: 1500");
  EXPECT_EQ(w->LabelFinalAScore->GetText(), "Final Score: 1730");
  EXPECT_EQ(w->FinalAScore, 1730);
  EXPECT_EQ(LM::StudentScore, 1730);
  EXPECT_FALSE(w->LabelAScore->Visible()) << "the lines wait for their timer";
  EXPECT_EQ(w->ABonusTimer->Mode(), 2);
}

class TitleLabelTest : public AuditoryTest {};

TEST_F(TitleLabelTest, AClickQuitsInEveryPhase) {
  // The intro at 1000 ms, the first word, and 4 s into the results, after the first result line
  // has appeared.
  const std::pair<const char*, int64_t> phases[] = {
      {"intro", 1000}, {"play", kFirstWordMs}, {"results", kIntroEndMs + 120 * kTickMs + 4000}};
  WithGameSounds();
  for (auto [phase, at] : phases) {
    // The quit flag is cleared for each phase, so the check sees only this click.
    platform::ResetQuit();
    AuditoryWindow* w = Open(1, {3, 1});
    AdvanceTo(at);
    platform::SoundJournal::Clear();
    // The title label plays Click and requests a quit with code 0, whatever the phase.
    Click(w->LabelLexidash);
    EXPECT_EQ(Played(), QStringList({"Click"})) << phase;
    EXPECT_TRUE(platform::QuitRequested()) << phase;
    EXPECT_EQ(platform::QuitCode(), 0) << phase;
    // The window is closed by hand, so the next phase opens its own.
    w->Close();
    testsupport::ProcessEvents();
  }
}

}  // namespace
}  // namespace auditory_test
