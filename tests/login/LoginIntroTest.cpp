// The login window as it opens, its intro with the tune, and a key that cuts
// the intro short.
#include <set>
#include <utility>

#include "LoginFixture.h"
#include "app/MainMenuBar.h"
#include "media/PictureCatalogue.h"
#include "platform/Application.h"

namespace LM = LexidashModule;
using login_test::JournalFrom;
using login_test::LoginFixture;
using platform::Canvas;
using platform::Color;

namespace {

class LoginIntroTest : public LoginFixture {
 protected:
  // Lists the two game-button canvases and the fourteen level canvases. Shown() and the click test
  // look only at these, so a canvas left out here can never count as shown or be clicked.
  std::vector<Canvas*> AllCanvases() const {
    LoginWindow* w = window_;
    return {w->CanvasA, w->CanvasV, w->LB1,  w->LB2,  w->LB3,  w->LB4,  w->LB5,  w->LB6,
            w->LB7,     w->LB8,     w->LB9,  w->LB10, w->LB11, w->LB12, w->LB13, w->LB14};
  }
  // Names of the canvases shown now.
  std::set<QString> Shown() const {
    // A set of names makes each comparison ignore order, and the expected sets in the tests are
    // written by canvas name.
    std::set<QString> out;
    for (Canvas* c : AllCanvases())
      if (c->Visible()) out.insert(c->Name());
    return out;
  }
  // The prompt counts as shown only when the label, the field and OK are all visible; a partly
  // shown prompt reads as hidden.
  bool NamePromptShown() const {
    return window_->LabelSightWords->Visible() && window_->NameField->Visible() &&
           window_->ButtonOK->Visible();
  }
};

TEST_F(LoginIntroTest, OpensTitledWithOnlyTheTitleAndVersionShown) {
  LoginWindow* w = window_;
  EXPECT_EQ(w->Title(), "Tallbrook's Lexidash 1.25");
  EXPECT_EQ(w->GetMenuBar(), MainMenuBar::Instance());
  EXPECT_EQ(w->Width(), 1200);
  EXPECT_EQ(w->Height(), 900);
  EXPECT_TRUE(w->HasBackColor());
  EXPECT_EQ(w->BackColor(), Color::Hex(0x060EFF));
  EXPECT_TRUE(w->Visible());
  EXPECT_TRUE(Shown().empty());
  EXPECT_FALSE(w->LabelSightWords->Visible());
  EXPECT_FALSE(w->NameField->Visible());
  EXPECT_FALSE(w->ButtonOK->Visible());
  EXPECT_TRUE(w->LabelLexidash->Visible());
  EXPECT_TRUE(w->LabelWords1->Visible());
  EXPECT_EQ(w->NameField->GetText(), "");
  EXPECT_EQ(w->LoginStartTimer->Mode(), 2);
  // The period equals kTick, so each Ticks(1) is one timer period and one intro step.
  EXPECT_EQ(w->LoginStartTimer->Period(), 350);
  EXPECT_EQ(LM::LSTNum, 0);
  EXPECT_TRUE(platform::SoundJournal::Entries().empty());
}

TEST_F(LoginIntroTest, TitleAndVersionLabelsLookAsDesigned) {
  // One row per label. The color is the value handed to Color::Hex, and the geometry is left, top,
  // width, height.
  struct Expect {
    platform::Label* label;
    int left, top, width, height, size;
    uint32_t color;
    bool underline;
    const char* text;
  };
  LoginWindow* w = window_;
  for (const Expect& e : {
           Expect{w->LabelLexidash, 25, 25, 381, 84, 80, 0xFFE505, true, "Lexidash"},
           Expect{w->LabelWords1, 404, 64, 197, 37, 40, 0xFDEF06, false, "1.25 beta 2"},
           Expect{w->LabelSightWords, 525, 121, 762, 25, 20, 0xFDEF06, false,
                  "Tallbrook's modified sight word list that includes all Dolch words plus "
                  "more..."},
       }) {
    // Every label shares the same checks, so the trace names the label a failure belongs to.
    SCOPED_TRACE(e.label->Name().toStdString());
    EXPECT_EQ(e.label->GetText(), e.text);
    EXPECT_EQ(e.label->TextFont(), "Times New Roman");
    EXPECT_EQ(e.label->TextSize(), e.size);
    EXPECT_EQ(e.label->TextColor(), Color::Hex(e.color));
    EXPECT_EQ(e.label->Underline(), e.underline);
    EXPECT_FALSE(e.label->Bold());
    // Comparing all four values as one vector reports the whole rectangle when any value is wrong.
    EXPECT_EQ((std::vector<int>{e.label->Left(), e.label->Top(), e.label->Width(),
                                e.label->Height()}),
              (std::vector<int>{e.left, e.top, e.width, e.height}));
  }
}

TEST_F(LoginIntroTest, TheTunePlaysNoteByNoteThenThePromptAndThenNothingMore) {
  // Step 53 is the last step with sound: it holds the third SofterClick and TypeName, so both
  // pairs carry 53.
  Ticks(53);
  const std::vector<std::pair<int, QString>> expected = {
      {3, "G2"},  {5, "G1"},  {6, "A2"},  {8, "A1"},  {9, "B1"},  {10, "D1"},
      {11, "B1"}, {12, "G2"}, {15, "G2"}, {17, "G1"}, {18, "A2"}, {20, "C1"},
      {21, "B3"}, {24, "G2"}, {27, "G2"}, {29, "G1"}, {30, "A2"}, {32, "A1"},
      {33, "B1"}, {34, "D1"}, {35, "B1"}, {36, "G2"}, {39, "Popp"}, {41, "A2"},
      {43, "C1"}, {44, "B3"}, {47, "G2"}, {51, "SofterClick"}, {52, "SofterClick"},
      {53, "SofterClick"}, {53, "TypeName"}};
  // StepOf floors (time - openedAt_) / kTick. An entry 1050 ms after opening gives step 3, and one
  // at 1100 ms also gives step 3.
  std::vector<std::pair<int, QString>> heard;
  for (const auto& e : platform::SoundJournal::Entries()) {
    EXPECT_EQ(e.kind, platform::SoundEvent::kPlay);
    heard.emplace_back(StepOf(e), e.name);
  }
  EXPECT_EQ(heard, expected);

  // The timer runs on, silently and without a visible change.
  const size_t mark = Mark();
  // The counter is expected at 53 + 60 = 113, so it still counts one per tick after the prompt
  // while nothing plays.
  Ticks(60);
  EXPECT_TRUE(JournalFrom(mark).empty());
  EXPECT_EQ(window_->LoginStartTimer->Mode(), 2);
  EXPECT_EQ(LM::LSTNum, 113);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(NamePromptShown());
}

TEST_F(LoginIntroTest, PicturesShowAndHideInTimeWithTheTune) {
  const std::set<QString> bothButtons = {"CanvasA", "CanvasV"};
  // Takes the level set by value and adds both buttons, so the caller's set stays as written.
  auto with = [&](std::set<QString> levels) {
    levels.insert(bothButtons.begin(), bothButtons.end());
    return levels;
  };
  std::set<QString> allLevels;
  for (int i = 1; i <= 14; ++i) allLevels.insert(QString("LB%1").arg(i));

  struct Checkpoint {
    int step;
    std::set<QString> shown;
  };
  // Steps must rise, because the loop advances by the difference from the previous step; a smaller
  // step would ask Ticks for a negative count.
  const std::vector<Checkpoint> checkpoints = {
      {2, {}},
      {3, bothButtons},
      {5, with({"LB1", "LB8"})},
      {9, with({"LB3", "LB5", "LB7", "LB10", "LB12", "LB14"})},
      // The columns differ: left rows 1, 2, 3, 5, 7; right rows 1 to 5 and 7.
      {15, with({"LB1", "LB2", "LB3", "LB5", "LB7", "LB8", "LB9", "LB10", "LB11", "LB12",
                 "LB14"})},
      {36, with(allLevels)},
      {38, with(allLevels)},
      {39, bothButtons},  // the pop takes every level picture away at once
      {47, with(allLevels)},
      // Row by row from the bottom.
      {51, with({"LB1", "LB2", "LB3", "LB4", "LB5", "LB8", "LB9", "LB10", "LB11", "LB12"})},
      {52, with({"LB1", "LB2", "LB3", "LB8", "LB9", "LB10"})},
      {53, {}},
  };
  // at holds the steps advanced so far. Going from checkpoint 15 to 36 advances 21 ticks.
  int at = 0;
  for (const Checkpoint& c : checkpoints) {
    Ticks(c.step - at);
    at = c.step;
    EXPECT_EQ(Shown(), c.shown) << "after step " << c.step;
    // The prompt is expected only at the last checkpoint, step 53.
    EXPECT_EQ(NamePromptShown(), c.step == 53) << "after step " << c.step;
  }
}

TEST_F(LoginIntroTest, GameButtonsStayFromStepThreeUntilThePrompt) {
  // Advances one tick at a time. ASSERT stops at the first wrong step, so the failure names a
  // single step.
  for (int step = 1; step <= 53; ++step) {
    Ticks(1);
    // Step 2 gives false, steps 3 to 52 give true, and step 53 gives false again.
    const bool expected = step >= 3 && step < 53;
    ASSERT_EQ(window_->CanvasA->Visible(), expected) << "step " << step;
    ASSERT_EQ(window_->CanvasV->Visible(), expected) << "step " << step;
  }
}

TEST_F(LoginIntroTest, ThePromptAtTheEndOfTheIntroStandsBelowTheTitleWithTheCaretInTheField) {
  Ticks(53);
  LoginWindow* w = window_;
  EXPECT_EQ(std::make_pair(w->LabelSightWords->Left(), w->LabelSightWords->Top()),
            std::make_pair(25, 121));
  EXPECT_EQ(std::make_pair(w->NameField->Left(), w->NameField->Top()), std::make_pair(25, 160));
  EXPECT_EQ(std::make_pair(w->ButtonOK->Left(), w->ButtonOK->Top()), std::make_pair(340, 166));
  EXPECT_TRUE(w->NameField->HasFocus());
  EXPECT_EQ(w->NameField->GetText(), "");
}

// A key after this many ticks: the prompt comes at once, and no later step of
// the intro sounds or shows anything.
class LoginKeyCutTest : public LoginIntroTest, public ::testing::WithParamInterface<int> {};

TEST_P(LoginKeyCutTest, AKeyCutsTheIntroShort) {
  // The parameter is the number of ticks before the key is pressed.
  Ticks(GetParam());
  const size_t mark = Mark();
  PressKeyOnWindow(Qt::Key_X);
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Play SoftClick", "Stop PopGoesTheWeasel",
                                                     "Play TypeName"}));
  // Whenever the key comes, the counter jumps to the same 1299.
  EXPECT_EQ(LM::LSTNum, 1299);
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(NamePromptShown());
  EXPECT_EQ(window_->NameField->Left(), 25);
  EXPECT_EQ(window_->ButtonOK->Left(), 340);
  EXPECT_TRUE(window_->NameField->HasFocus());
  // The key that cut the intro short is not typed into the field.
  EXPECT_EQ(window_->NameField->GetText(), "");

  const size_t afterKey = Mark();
  // Even with the latest parameter, 51 + 80 ticks runs well past step 53, so any intro step still
  // pending would have played.
  Ticks(80);
  EXPECT_TRUE(JournalFrom(afterKey).empty());
  EXPECT_TRUE(Shown().empty());
  // 1299 + 80 = 1379: the timer keeps counting after the cut, but nothing sounds or shows.
  EXPECT_EQ(LM::LSTNum, 1299 + 80);
}

// Before the first note, mid-tune, just before the pop, during the clicks.
INSTANTIATE_TEST_SUITE_P(Moments, LoginKeyCutTest, ::testing::Values(0, 2, 10, 38, 51));

TEST_F(LoginIntroTest, AKeyBeforeTheFirstNoteMeansNoNoteAndNoPictureEver) {
  // Step 2 is before the first note at step 3.
  Ticks(2);
  PressKeyOnWindow(Qt::Key_Space);
  for (int i = 0; i < 60; ++i) {
    Ticks(1);
    ASSERT_TRUE(Shown().empty());
  }
  // Over the whole test, only the key's click and the spoken prompt may ever have played.
  for (const auto& name : platform::SoundJournal::Played())
    EXPECT_TRUE(name == "SoftClick" || name == "TypeName") << name.toStdString();
}

TEST_F(LoginIntroTest, AKeyReachingTheWindowAfterThePromptAsksForTheNameAgain) {
  Ticks(53);
  // The field has lost the focus: the key goes to the window itself.
  window_->ButtonOK->widget()->setFocus();
  const size_t mark = Mark();
  PressKeyOnWindow(Qt::Key_B);
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Play SoftClick", "Stop PopGoesTheWeasel",
                                                     "Play TypeName"}));
  // The window gives the same response as a key during the intro: the same sounds and the same
  // counter value.
  EXPECT_EQ(LM::LSTNum, 1299);
  EXPECT_TRUE(NamePromptShown());
  EXPECT_EQ(window_->NameField->Left(), 25);
  EXPECT_TRUE(window_->NameField->HasFocus());
  EXPECT_EQ(window_->NameField->GetText(), "");
}

TEST_F(LoginIntroTest, ClicksOnTheIntroPicturesDoNothing) {
  // Step 36 is the first checkpoint with every canvas shown.
  Ticks(36);  // every picture is shown
  const auto before = Shown();
  const size_t mark = Mark();
  // Clicks every intro canvas in turn. No sound, no visible change, no step of the counter and no
  // quit may follow.
  for (Canvas* c : AllCanvases()) QTest::mouseClick(c->widget(), Qt::LeftButton);
  EXPECT_TRUE(JournalFrom(mark).empty());
  EXPECT_EQ(Shown(), before);
  EXPECT_EQ(LM::LSTNum, 36);
  EXPECT_FALSE(NamePromptShown());
  EXPECT_FALSE(platform::QuitRequested());
}

TEST_F(LoginIntroTest, AClickOnTheTitleQuitsEvenDuringTheIntro) {
  Ticks(20);
  const size_t mark = Mark();
  // The title label is the one control that quits during the intro, after its own Click sound,
  // with code 0.
  QTest::mouseClick(window_->LabelLexidash->widget(), Qt::LeftButton);
  EXPECT_EQ(JournalFrom(mark), std::vector<QString>{"Play Click"});
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_EQ(platform::QuitCode(), 0);
}

TEST(LoginPictures, AMissingLevelPictureLeavesOnlyItsTwoCanvasesBlank) {
  // Uses no fixture, so it resets state itself and writes only the pictures it needs.
  testsupport::ResetAll();
  {
    testsupport::TempExeFolder folder;
    // Level3.png is left out on purpose, and no sound files are written.
    for (const char* name : {"Button_Auditory200.png", "Button_Visual200.png", "Level1.png",
                             "Level2.png", "Level4.png", "Level5.png", "Level6.png",
                             "Level7.png"})
      folder.WriteResource(name, testsupport::TinyPng(200, 40));
    LoginWindow* w = LoginWindow::Instance();
    for (Canvas* c : {w->CanvasA, w->CanvasV, w->LB1, w->LB2, w->LB3, w->LB4, w->LB5, w->LB6,
                      w->LB7, w->LB8, w->LB9, w->LB10, w->LB11, w->LB12, w->LB13, w->LB14}) {
      // LB3 and LB10 are the two level-3 canvases. Only these are expected to have no backdrop.
      const bool level3 = c == w->LB3 || c == w->LB10;
      EXPECT_EQ(c->Backdrop() == nullptr, level3) << c->Name().toStdString();
    }
    // The two level-1 canvases share one loaded picture.
    EXPECT_EQ(w->LB1->Backdrop(), w->LB8->Backdrop());
    // The blank canvas still shows and hides in the intro.
    testsupport::Advance(6 * login_test::kTick);
    EXPECT_TRUE(w->LB10->Visible());
  }
  // Resets again after the folder's scope has closed, so the next test starts with neither this
  // window nor this folder.
  testsupport::ResetAll();
}

}  // namespace
