// The window as it opens and its intro: what shows at first, the slide of the
// game button and the name, Ready, Set and Go at their steps, the first word
// after the intro, the first slot of each level; and the title label that
// quits in every phase.
#include <gtest/gtest.h>

#include "VisualFixture.h"
#include "platform/Application.h"

namespace visual_test {
namespace {

class OpenTest : public VisualTest {};

TEST_F(OpenTest, ANewWindowShowsOnlyTheTitleAndTheGameButton) {
  // Level 1 with one scripted draw of 1: the window draws its first word slot as it opens, and no
  // other draw is scripted here.
  VisualWindow* w = Open(1, {1});
  EXPECT_TRUE(w->Visible());
  // The comparison is exact, so the trailing space in the title is part of what is checked.
  EXPECT_EQ(w->Title(), "Lexidash - Visual Sight Words ");
  for (const auto& owned : w->Controls()) {
    platform::Control* c = owned.get();
    // Timers sit in the control list too; their state is checked by mode below instead of by
    // visibility.
    if (dynamic_cast<platform::Timer*>(c)) continue;
    const bool shown = c == w->LabelLexidash || c == w->CanvasWordsVisual;
    EXPECT_EQ(c->Visible(), shown) << c->Name().toStdString();
  }
  // Each of these five is at mode 0, the mode RSGTimer2 returns to once Go ends the intro.
  for (platform::Timer* t : {w->NextTimer2, w->SayPictureTimer, w->VisualTimer, w->VScoreTimer,
                             w->VBonusTimer})
    EXPECT_EQ(t->Mode(), 0) << t->Name().toStdString();
  EXPECT_EQ(w->RSGTimer2->Mode(), 2) << "the intro starts as the window opens";
  EXPECT_EQ(w->FinalScore, 0);
  EXPECT_EQ(w->VBonusTime, 0);
}

TEST_F(OpenTest, OpeningPreparesTheGameButLeavesScoreHelpAndAnswerState) {
  // Every value is set away from its default so the test can tell the state Open resets (time,
  // intro step, count) from the state it keeps (score, help, answer status).
  LM::StudentScore = 70;
  LM::VHelpNum = 4;
  LM::SelectionStatus = 1;
  LM::RSGNum = 91;  // as an auditory intro leaves it
  LM::TimeRemaining = 0;
  LM::VisualCount = 9;
  // The scripted draw of 2 becomes the first slot, so RNum reads 2 below.
  VisualWindow* w = Open(1, {2});
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann");
  EXPECT_FALSE(w->LabelStudentName->Visible());
  EXPECT_EQ(LM::TimeRemaining, 120);
  EXPECT_EQ(LM::RSGNum, 0);
  EXPECT_EQ(LM::VisualCount, 0);
  EXPECT_EQ(LM::RNum, 2);
  // W[1] is filled whatever slot was drawn; slot 1 of the visual list is "apple".
  EXPECT_EQ(LM::W[1], "apple") << "the visual word list fills the slots";
  EXPECT_EQ(LM::StudentScore, 70);
  EXPECT_EQ(LM::VHelpNum, 4);
  EXPECT_EQ(LM::SelectionStatus, 1);
  // One step after opening, the counter has gone from the 0 Open set to 1; a counter kept at 91
  // would read 92 here.
  testsupport::Advance(kStepMs);
  EXPECT_EQ(LM::RSGNum, 1) << "every intro starts from its first step";
}

// The first slot is drawn from the first three slots of the level's block;
// a level outside 1 to 7 draws nothing and keeps the slot it finds.
TEST_F(OpenTest, EachLevelDrawsItsFirstSlotFromItsFirstThree) {
  for (int level = 1; level <= 7; ++level) {
    // Each level owns a block of 50 slots: level 3 gives lo = 101, so its first slot is one of
    // 101, 102 or 103.
    const int lo = 50 * (level - 1) + 1;
    for (int pick = lo; pick <= lo + 2; ++pick) {
      VisualWindow* w = Open(level, {pick});
      EXPECT_EQ(LM::RNum, pick) << "level " << level;
      // The single scripted value was used up, so opening draws exactly once at an in-range level.
      EXPECT_EQ(platform::Random::ScriptLeft(), 0) << "level " << level;
      CloseGame(w);
    }
    // Unscripted, the draw stays inside the three.
    for (int i = 0; i < 20; ++i) {
      // An empty script leaves the draw to the real generator, tried 20 times per level.
      VisualWindow* w = Open(level, {});
      EXPECT_GE(LM::RNum, lo) << "level " << level;
      EXPECT_LE(LM::RNum, lo + 2) << "level " << level;
      CloseGame(w);
    }
  }
  for (int level : {0, 8, -1}) {
    // A marker value that no level's first three slots hold, so any draw would show.
    LM::RNum = 44;
    VisualWindow* w = Open(level, {3});
    EXPECT_EQ(LM::RNum, 44) << "level " << level;
    // The scripted 3 is still unused, which proves no draw happened.
    EXPECT_EQ(platform::Random::ScriptLeft(), 1) << "no draw at level " << level;
    CloseGame(w);
  }
}

class IntroTest : public VisualTest {};

TEST_F(IntroTest, ReadySetGoAtTheirStepsThenTheFirstWord) {
  WithGameSounds();
  WithSounds({"Apple"});
  // The scripted draws are slot 1, then arrangement 1 for the first word turn.
  VisualWindow* w = Open(1, {1, 1});

  struct Prompt {
    int step;
    const char* text;
  };
  const Prompt prompts[] = {{50, "Ready"}, {70, "Set"}, {90, "Go"}};
  for (const Prompt& p : prompts) {
    // One millisecond early the prompt is not yet shown, so each prompt lands exactly on its step:
    // Ready at 50 * 85 = 4250 ms, Set at 5950, Go at 7650.
    AdvanceTo(p.step * kStepMs - 1);
    EXPECT_NE(w->CorrectWord->GetText(), p.text) << "before step " << p.step;
    AdvanceTo(p.step * kStepMs);
    EXPECT_EQ(w->CorrectWord->GetText(), p.text) << "step " << p.step;
    EXPECT_TRUE(w->CorrectWord->Visible()) << "step " << p.step;
    EXPECT_EQ(w->CorrectWord->Left(), 20) << "the prompts stand at the label's first place";
    EXPECT_EQ(w->CorrectWord->Top(), 360);
  }
  EXPECT_EQ(w->RSGTimer2->Mode(), 0) << "Go ends the intro";
  EXPECT_EQ(LM::RSGNum, 90);

  // kFirstWordMs is 77 * 85 + 2000 = 8545 ms, so "Go" stays on show for 895 ms after step 90.
  AdvanceTo(kFirstWordMs - 1);
  EXPECT_EQ(w->CorrectWord->GetText(), "Go");
  EXPECT_FALSE(w->Picture1->Visible());
  EXPECT_EQ(w->VisualTimer->Mode(), 0);
  AdvanceTo(kFirstWordMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "apple");
  EXPECT_EQ(w->VisualTimer->Mode(), 2) << "the countdown starts with the first word";
  testsupport::Advance(600);  // nothing speaks the first word by itself

  // Popp sounds at step 31, 2635 ms, the step at which the name first shows in the slide table
  // below.
  const std::vector<std::pair<std::string, int64_t>> expected = {{"Popp", 31 * kStepMs},
                                                                 {"Ready", 50 * kStepMs},
                                                                 {"Set", 70 * kStepMs},
                                                                 {"Go1", 90 * kStepMs},
                                                                 {"SofterClick", kFirstWordMs}};
  EXPECT_EQ(PlayedWithTimes(), expected);
  EXPECT_EQ(LM::RSGNum, 90) << "the intro counter stays at its last step";
}

TEST_F(IntroTest, StepSeventySevenArmsTheFirstWord) {
  VisualWindow* w = Open(1, {1, 1});
  // kArmMs is 6545 ms; NextTimer2 switches to mode 1 at that step while RSGTimer2 keeps running
  // until step 90.
  AdvanceTo(kArmMs - 1);
  EXPECT_EQ(w->NextTimer2->Mode(), 0);
  AdvanceTo(kArmMs);
  EXPECT_EQ(w->NextTimer2->Mode(), 1);
  EXPECT_EQ(w->RSGTimer2->Mode(), 2) << "the intro goes on to Go";
  AdvanceTo(kGoMs);
  EXPECT_EQ(w->RSGTimer2->Mode(), 0);
  EXPECT_EQ(w->NextTimer2->Mode(), 1);
}

TEST_F(IntroTest, ButtonAndNameSlideIntoPlace) {
  LM::StudentScore = 55;  // the name shows alone until the first score change
  // After each step: the button's left edge, the name's, the name shown.
  struct Step {
    int step;
    int buttonLeft;
    int nameLeft;
    bool nameShown;
  };
  // The button eases left from 23 to 1 by step 30, jumps to 25 and 30, then settles back at 23;
  // the name appears at step 31, jumps to 500 at 32 and eases down to 240 by step 38.
  const Step steps[] = {
      {1, 23, 225, false},  {22, 23, 225, false}, {23, 20, 225, false}, {24, 15, 225, false},
      {25, 11, 225, false}, {26, 8, 225, false},  {27, 6, 225, false},  {28, 4, 225, false},
      {29, 2, 225, false},  {30, 1, 225, false},  {31, 25, 225, true},  {32, 30, 500, true},
      {33, 25, 350, true},  {34, 23, 275, true},  {35, 23, 230, true},  {36, 23, 245, true},
      {37, 23, 242, true},  {38, 23, 240, true},  {60, 23, 240, true},  {90, 23, 240, true},
  };
  VisualWindow* w = Open(1, {1, 1});
  for (const Step& s : steps) {
    AdvanceTo(s.step * kStepMs);
    EXPECT_EQ(w->CanvasWordsVisual->Left(), s.buttonLeft) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->Left(), s.nameLeft) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->Visible(), s.nameShown) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->GetText(), "Ann") << "step " << s.step;
    EXPECT_EQ(w->CanvasWordsVisual->Top(), 120) << "step " << s.step;
    EXPECT_EQ(w->LabelStudentName->Top(), 140) << "step " << s.step;
  }
  AdvanceTo(kFirstWordMs);
  EXPECT_EQ(w->LabelStudentName->Left(), 240) << "the name keeps its place in play";
  EXPECT_EQ(w->LabelStudentName->GetText(), "Ann");
}

TEST_F(IntroTest, TheNextGameStartsOnAFreshWindow) {
  // In play the word label moves to left 100 and the name sits at 240; the checks after reopening
  // show both return to their intro places.
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  ASSERT_EQ(w->CorrectWord->Left(), 100);
  ASSERT_EQ(w->LabelStudentName->Left(), 240);
  CloseGame(w);
  // Level 2 draws from slots 51 to 53, so the scripted 52 is a valid first slot.
  w = Open(2, {52});
  EXPECT_EQ(w->CorrectWord->Left(), 20);
  EXPECT_EQ(w->CorrectWord->Top(), 360);
  EXPECT_EQ(w->LabelStudentName->Left(), 225);
  EXPECT_EQ(w->LabelStudentName->Top(), 140);
  EXPECT_FALSE(w->Picture1->Visible());
  EXPECT_EQ(w->CorrectWord->GetText(), "Correct");
}

class TitleLabelTest : public VisualTest {};

TEST_F(TitleLabelTest, AClickQuitsInEveryPhase) {
  WithGameSounds();
  // 1000 ms falls in the intro, before step 12; results is 4000 ms after the last tick at
  // kTimeUpMs = 8545 + 120000 = 128545 ms.
  const std::pair<const char*, int64_t> phases[] = {
      {"intro", 1000}, {"play", kFirstWordMs}, {"results", kTimeUpMs + 4000}};
  for (auto [phase, at] : phases) {
    // The quit request is reset for each case so that one phase's click cannot satisfy the next.
    platform::ResetQuit();
    VisualWindow* w = Open(1, {1, 1});
    AdvanceTo(at);
    const int score = LM::StudentScore;
    // Emptying the journal leaves only the click's own sound to compare.
    platform::SoundJournal::Clear();
    Click(w->LabelLexidash);
    EXPECT_EQ(Played(), QStringList({"Click"})) << phase;
    EXPECT_TRUE(platform::QuitRequested()) << phase;
    EXPECT_EQ(platform::QuitCode(), 0) << phase;
    EXPECT_EQ(LM::StudentScore, score) << phase;
    CloseGame(w);
  }
}

TEST_F(TitleLabelTest, TheLabelsWithoutAHandlerTakeNoClick) {
  WithGameSounds();
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  // With one second left, the next countdown tick ends the game; the extra 9000 ms lets the result
  // lines appear.
  LM::TimeRemaining = 1;
  testsupport::Advance(kTickMs + 9000);  // the game ends; the three result lines show
  ASSERT_TRUE(w->LabelFinalVScore->Visible());
  platform::SoundJournal::Clear();
  for (platform::Label* l : {w->LabelStudentName, w->LabelVScore, w->LabelVisualBonus,
                             w->LabelFinalVScore})
    Click(l);
  // None of the four labels plays a sound or asks to quit.
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_FALSE(platform::QuitRequested());
}

}  // namespace
}  // namespace visual_test
