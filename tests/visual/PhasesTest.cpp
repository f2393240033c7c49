// Input outside its time: during the intro, in the pause after a right pick,
// after Escape and on the results screen, picks, help, H and Escape do
// nothing at all and the game button only clicks, so no game hangs and the
// score shown is the score handed over.
#include <gtest/gtest.h>

#include <functional>

#include "VisualFixture.h"
#include "scores/ScoreWindow.h"

namespace visual_test {
namespace {

class PhasesTest : public VisualTest {
 protected:
  void SetUp() override {
    VisualTest::SetUp();
    WithGameSounds();
    WithSounds({"Apple", "Big", "After"});
  }
  // Every help and key a student has, one after another.
  static void TryEverything(VisualWindow* w) {
    Click(w->CorrectWord);
    for (platform::Canvas* c : AllPictures(w)) Click(c);
    Click(w->CanvasHelp);
    Key(w, Qt::Key_H);
    Key(w, Qt::Key_Escape);
  }
};

TEST_F(PhasesTest, TheIntroTakesNoInputAndTheGameButtonOnlyClicks) {
  // As an earlier game left them: its word, open.
  LM::ThisWord = "big";
  LM::SelectionStatus = 0;
  LM::StudentScore = 200;
  VisualWindow* w = Open(1, {1, 1});
  for (int step : {10, 60, 80}) {  // before Ready, on Ready, once the first word is armed
    SCOPED_TRACE(step);
    AdvanceTo(step * kStepMs);
    platform::SoundJournal::Clear();
    TryEverything(w);
    EXPECT_TRUE(Played().isEmpty());
    Click(w->CanvasWordsVisual);
    EXPECT_EQ(Played(), QStringList({"Click"}));
    testsupport::Advance(600);
    EXPECT_EQ(Played(), QStringList({"Click"})) << "no word is spoken";
    EXPECT_EQ(LM::StudentScore, 200);
    EXPECT_EQ(LM::VHelpNum, 0);
    EXPECT_EQ(LM::TimeRemaining, 120);
    EXPECT_FALSE(w->CanvasHelp->Visible());
    EXPECT_EQ(w->SayPictureTimer->Mode(), 0);
    EXPECT_NE(w->CorrectWord->GetText(), "Game Over");
  }
  EXPECT_EQ(w->NextTimer2->Mode(), 1) << "Escape left the first word armed";

  // The intro and the game go on as if nothing had been pressed.
  AdvanceTo(kGoMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "Go");
  AdvanceTo(kFirstWordMs);
  EXPECT_EQ(w->CorrectWord->GetText(), "apple");
  EXPECT_TRUE(w->Picture1->Visible());
  AdvanceTo(kFirstWordMs + 2 * kTickMs);
  EXPECT_EQ(LM::TimeRemaining, 118) << "the countdown runs and has not ended the game";
  EXPECT_TRUE(w->GamePhases().InPlay());
}

// After a right pick the word stays on show: the replay still works, but
// there is nothing left to help with.
TEST_F(PhasesTest, ThePauseAfterARightPickTakesTheReplayButNoHelp) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  Click(w->Picture1);  // 50
  testsupport::Advance(600);  // the word has been spoken
  ASSERT_TRUE(w->CanvasHelp->Visible());
  platform::SoundJournal::Clear();
  Click(w->CanvasHelp);
  Key(w, Qt::Key_H);
  EXPECT_TRUE(Played().isEmpty());
  EXPECT_EQ(LM::StudentScore, 50);
  EXPECT_EQ(LM::VHelpNum, 0);
  EXPECT_TRUE(w->CanvasHelp->Visible());

  LM::StudentScore = 150;
  Click(w->CanvasWordsVisual);
  EXPECT_EQ(LM::StudentScore, 50);
  EXPECT_EQ(LM::VHelpNum, 3);
  EXPECT_EQ(w->LabelStudentName->GetText(), ScoreLine("Ann", 50));
  testsupport::Advance(500);
  EXPECT_EQ(Played(), QStringList({"Click", "Apple"}));
}

// Escape takes the word away: until the tick that ends the game, the game
// button only clicks and help and H do nothing, though the help button
// still shows.
TEST_F(PhasesTest, AfterEscapeNothingIsLeftToHelpWith) {
  VisualWindow* w = OpenAtFirstWord(1, {1, 1});
  LM::StudentScore = 300;
  Key(w, Qt::Key_Escape);
  ASSERT_TRUE(w->CanvasHelp->Visible());
  platform::SoundJournal::Clear();
  Click(w->CanvasHelp);
  Key(w, Qt::Key_H);
  EXPECT_TRUE(Played().isEmpty());
  Click(w->CanvasWordsVisual);
  testsupport::Advance(kTickMs);
  EXPECT_EQ(Played(), QStringList({"Click"}));
  EXPECT_EQ(LM::StudentScore, 300);
  EXPECT_EQ(LM::VHelpNum, 0);
  EXPECT_TRUE(w->GamePhases().InResults()) << "the tick came and ended the game";
  EXPECT_EQ(LM::StudentScore, 300);
}

// Whichever way the game ended, nothing done on the results screen changes
// the score shown and handed over.
TEST_F(PhasesTest, TheResultsScreenTakesNoInput) {
  struct Ending {
    const char* what;
    std::function<void(VisualWindow*)> end;
  };
  const Ending endings[] = {
      {"time-out with the word open",
       [this](VisualWindow* w) {
         Click(w->Picture1);  // 50; the next word then stays unanswered
         AdvanceTo(kTimeUpMs + kTickMs);
       }},
      {"last right pick",
       [](VisualWindow* w) {
         for (int guard = 0; guard < 40 && w->GamePhases().InPlay(); ++guard) {
           Click(w->Picture1);
           if (w->GamePhases().InPlay()) testsupport::Advance(kNextWordMs);
         }
       }},
  };
  for (const Ending& e : endings) {
    SCOPED_TRACE(e.what);
    VisualWindow* w = OpenAtFirstWord(3, {101});
    e.end(w);
    ASSERT_TRUE(w->GamePhases().InResults());
    const int64_t end = Elapsed();
    const int handedOver = LM::StudentScore;
    const QString finalLine = w->LabelFinalVScore->GetText();
    ASSERT_EQ(finalLine, "Final Score: " + QString::number(handedOver));

    for (int64_t at : {end + 600, end + 4000, end + 10000}) {  // after the last word is spoken
      AdvanceTo(at);
      platform::SoundJournal::Clear();
      TryEverything(w);
      EXPECT_TRUE(Played().isEmpty()) << at - end;
      Click(w->CanvasWordsVisual);
      testsupport::Advance(600);
      EXPECT_EQ(Played(), QStringList({"Click"})) << at - end;
      EXPECT_EQ(LM::StudentScore, handedOver) << at - end;
      EXPECT_EQ(w->LabelStudentName->GetText(), "Ann") << at - end;
      EXPECT_FALSE(w->CanvasHelp->Visible()) << at - end;
      EXPECT_EQ(w->SayPictureTimer->Mode(), 0) << at - end;
    }
    EXPECT_EQ(w->LabelFinalVScore->GetText(), finalLine);
    AdvanceTo(end + 12000 - 1);
    EXPECT_EQ(LM::StudentScore, handedOver);
    AdvanceTo(end + 12000);
    EXPECT_NE(ScoreWindow::Current(), nullptr);
    EXPECT_EQ(VisualWindow::Current(), nullptr);
    ScoreWindow::Current()->Close();
    testsupport::ProcessEvents();
    platform::Random::Reset();
    LM::StudentScore = 0;
  }
}

}  // namespace
}  // namespace visual_test
