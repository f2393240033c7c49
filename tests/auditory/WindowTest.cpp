// The auditory game window as built: its design, its nineteen controls, and
// the state its Open handler leaves before the intro's first step.
#include <gtest/gtest.h>

#include <set>

#include "AuditoryFixture.h"
#include "app/MainMenuBar.h"
#include "platform/Color.h"

namespace auditory_test {
namespace {

using platform::Color;

// Uses the base auditory fixture as it is; unlike RoundsTest it loads no game sounds in SetUp.
class WindowTest : public AuditoryTest {};

TEST_F(WindowTest, WindowDesign) {
  // The script's single draw, 3, becomes the first word number.
  AuditoryWindow* w = Open(1, {3});
  EXPECT_EQ(w->Title(), "Lexidash - Auditory Sight Words");
  EXPECT_EQ(w->Width(), 1200);
  EXPECT_EQ(w->Height(), 900);
  EXPECT_TRUE(w->HasBackColor());
  EXPECT_EQ(w->BackColor(), Color::Hex(0x060eff));
  // The window takes the menu bar shared through MainMenuBar::Instance.
  EXPECT_EQ(w->GetMenuBar(), MainMenuBar::Instance());
  EXPECT_TRUE(w->Visible());
}

TEST_F(WindowTest, ControlsInCreationOrderWithTheirDesign) {
  // One row per label: position and size in pixels, text size, text colour as 0xRRGGBB, alignment
  // and design-time text.
  struct LabelCase {
    const char* name;
    int left, top, width, height, size;
    uint32_t color;
    int align;
    const char* text;
  };
  const LabelCase labels[] = {
      {"LabelStudentName", 225, 140, 375, 40, 36, 0xfff206, 0, "Ann"},
      {"CorrectWord", 40, 240, 250, 35, 30, 0xffe80b, 1, "Correct Word "},
      {"WrongWord1", 40, 300, 250, 35, 30, 0xffe80b, 1, "Wrong Word 1"},
      {"WrongWord2", 40, 360, 250, 35, 30, 0xffe80b, 1, "Wrong Word 2"},
      {"WrongWord3", 40, 420, 250, 35, 30, 0xffe80b, 1, "Wrong Word 3"},
      {"LabelLexidash", 25, 25, 381, 84, 80, 0xffe505, 0, "Lexidash"},
      {"LabelRNum", 1039, 65, 75, 24, 24, 0xfff206, 0, "RNum"},
      {"HelpLetter", 350, 300, 75, 75, 64, 0xffe80b, 1, "a"},
      {"LabelAuditoryBonus", 600, 380, 250, 40, 30, 0xffe900, 1, "Time Bonus: 1000"},
      {"LabelFinalAScore", 600, 420, 250, 40, 30, 0xffe900, 1, "Final Score: 2250"},
      {"LabelAScore", 600, 335, 250, 40, 30, 0xffe900, 1, "Score: 1250"},
  };
  AuditoryWindow* w = Open(1, {3});

  // All nineteen controls in creation order: eleven labels, two canvases and six timers.
  const char* order[] = {"LabelStudentName", "CorrectWord", "WrongWord1", "WrongWord2",
                         "WrongWord3", "NextTimer", "LabelLexidash", "CanvasWordsAuditory",
                         "RSGTimer", "AuditoryTimer", "LabelRNum", "CanvasHelp",
                         "AScoreTimer", "HelpTimer", "HelpLetter", "LabelAuditoryBonus",
                         "LabelFinalAScore", "ABonusTimer", "LabelAScore"};
  // The size is asserted first so the indexed loop stays within Controls.
  ASSERT_EQ(w->Controls().size(), std::size(order));
  for (size_t i = 0; i < std::size(order); ++i) EXPECT_EQ(w->Controls()[i]->Name(), order[i]);

  for (const LabelCase& c : labels) {
    // The cast yields null for a control that is not a label, and the assertion turns that into a
    // failure before any attribute is read.
    auto* l = dynamic_cast<platform::Label*>(w->ControlNamed(c.name));
    ASSERT_NE(l, nullptr) << c.name;
    EXPECT_EQ(l->Left(), c.left) << c.name;
    EXPECT_EQ(l->Top(), c.top) << c.name;
    EXPECT_EQ(l->Width(), c.width) << c.name;
    EXPECT_EQ(l->Height(), c.height) << c.name;
    EXPECT_EQ(l->TextSize(), c.size) << c.name;
    EXPECT_EQ(l->TextColor(), Color::Hex(c.color)) << c.name;
    EXPECT_EQ(l->TextAlign(), c.align) << c.name;
    EXPECT_EQ(l->GetText(), c.text) << c.name;
    EXPECT_EQ(l->TextFont(), "Times New Roman") << c.name;
    // Of all the labels only LabelLexidash is underlined.
    EXPECT_EQ(l->Underline(), QString(c.name) == "LabelLexidash") << c.name;
    EXPECT_FALSE(l->Bold()) << c.name;
  }

  EXPECT_EQ(w->CanvasWordsAuditory->Left(), 25);
  EXPECT_EQ(w->CanvasWordsAuditory->Top(), 120);
  EXPECT_EQ(w->CanvasWordsAuditory->Width(), 200);
  EXPECT_EQ(w->CanvasWordsAuditory->Height(), 80);
  EXPECT_EQ(w->CanvasHelp->Left(), 450);
  EXPECT_EQ(w->CanvasHelp->Top(), 40);
  EXPECT_EQ(w->CanvasHelp->Width(), 75);
  EXPECT_EQ(w->CanvasHelp->Height(), 75);

  // Each timer's period in milliseconds.
  const std::pair<platform::Timer*, int> periods[] = {
      {w->NextTimer, 800},   {w->RSGTimer, 80},   {w->AuditoryTimer, 1100},
      {w->AScoreTimer, 3000}, {w->HelpTimer, 500}, {w->ABonusTimer, 3000}};
  for (auto [t, period] : periods) EXPECT_EQ(t->Period(), period) << t->Name().toStdString();
}

TEST_F(WindowTest, OpenStartsTheIntroWithOnlyTitleAndPictureOnShow) {
  // These globals are moved away from their start values so the test shows which ones Open resets
  // and which it leaves alone.
  LM::StudentScore = 500;
  LM::AuditoryCount = 9;
  LM::TimeRemaining = 3;
  LM::RSGNum = 40;
  LM::SelectionStatus = 1;
  LM::RNum2 = 3;
  AuditoryWindow* w = Open(1, {3});

  // Timers are skipped; of the visible controls, all but the title and the picture start hidden.
  for (const auto& c : w->Controls()) {
    if (dynamic_cast<platform::Timer*>(c.get())) continue;
    const bool shown = c->Name() == "LabelLexidash" || c->Name() == "CanvasWordsAuditory";
    EXPECT_EQ(c->Visible(), shown) << c->Name().toStdString();
  }
  for (platform::Timer* t : {w->NextTimer, w->AuditoryTimer, w->AScoreTimer, w->HelpTimer,
                             w->ABonusTimer})
    EXPECT_EQ(t->Mode(), 0) << t->Name().toStdString();
  // RSGTimer is the only timer Open leaves in mode 2; the other five are in mode 0.
  EXPECT_EQ(w->RSGTimer->Mode(), 2);

  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::AuditoryCount, 0);
  EXPECT_EQ(LM::TimeRemaining, 120);
  EXPECT_EQ(LM::RSGNum, 0);
  // The one scripted draw, 3, becomes the word number.
  EXPECT_EQ(LM::RNum, 3);
  EXPECT_EQ(LM::W[1], "ran") << "the auditory word list fills the slots";
  EXPECT_EQ(LM::W[350], "people");
  EXPECT_EQ(w->FinalAScore, 0);
  EXPECT_EQ(w->ABonusTime, 0);
  EXPECT_EQ(w->CurrentLevel, 1);
  // Carried from the last round of an earlier game.
  EXPECT_EQ(LM::SelectionStatus, 1);
  EXPECT_EQ(LM::RNum2, 3);
}

TEST_F(WindowTest, TheFirstWordIsDrawnFromTheFirstSevenSlotsOfTheLevel) {
  // A fixed seed makes the 60 draws per level repeatable.
  platform::Random::Seed(7);
  for (int level : {1, 4, 7}) {
    // Level n starts at slot 50 × (n − 1) + 1: 1, 151 and 301 for levels 1, 4 and 7.
    const int first = 50 * (level - 1) + 1;
    std::set<int> drawn;
    for (int game = 0; game < 60; ++game) {
      Open(level, {});
      drawn.insert(LM::RNum);
      // Each game is closed and its events processed before the next Open.
      AuditoryWindow::Current()->Close();
      testsupport::ProcessEvents();
    }
    std::set<int> expected;
    for (int n = first; n <= first + 6; ++n) expected.insert(n);
    // The draws fall only within the seven slots, and with this seed 60 games reach all seven.
    EXPECT_EQ(drawn, expected) << "level " << level;
  }
}

TEST_F(WindowTest, ALevelOutsideOneToSevenDrawsNoWord) {
  for (int level : {0, 8}) {
    // A value no draw here would give, to show that Open leaves RNum alone.
    LM::RNum = 123;
    Open(level, {2});
    EXPECT_EQ(LM::RNum, 123) << level;
    // One scripted value is left unread, so no draw was made.
    EXPECT_EQ(platform::Random::ScriptLeft(), 1) << "no draw at level " << level;
    AuditoryWindow::Current()->Close();
    testsupport::ProcessEvents();
    // The unread value is cleared so the next level starts with a fresh script.
    platform::Random::Reset();
  }
}

TEST_F(WindowTest, TheNextGameBuildsAFreshWindow) {
  AuditoryWindow* w = OpenAtFirstWord(1, {3, 2});
  LM::TimeRemaining = 30;
  // Adds the bonus with 30 seconds left, then runs 9000 ms of timers, after which ABonusTime holds
  // the full 30.
  w->AddAuditoryBonus();
  testsupport::Advance(9000);
  ASSERT_EQ(w->ABonusTime, 30);
  ASSERT_TRUE(w->LabelFinalAScore->Visible());
  w->Close();
  testsupport::ProcessEvents();

  // A fresh window: bonus, final score, label texts, positions and visibility are all back at
  // their design values.
  AuditoryWindow* again = Open(1, {5});
  EXPECT_EQ(again->CurrentLevel, 1);
  EXPECT_EQ(again->ABonusTime, 0);
  EXPECT_EQ(again->FinalAScore, 0);
  EXPECT_EQ(again->CorrectWord->GetText(), "Correct Word ");
  EXPECT_EQ(again->CorrectWord->Top(), 240);
  EXPECT_FALSE(again->CorrectWord->Visible());
  EXPECT_EQ(again->LabelFinalAScore->Left(), 600);
  EXPECT_FALSE(again->LabelFinalAScore->Visible());
  EXPECT_EQ(again->Title(), "Lexidash - Auditory Sight Words");
}

TEST_F(WindowTest, CanvasesTakeTheirPicturesOrStayBlank) {
  // Only the picture for CanvasWordsAuditory is written; Help75.png is absent.
  folder_->WriteResource("Button_Auditory200.png", testsupport::TinyPng(200, 80));
  WithGameSounds();
  AuditoryWindow* w = Open(1, {1});
  EXPECT_NE(w->CanvasWordsAuditory->Backdrop(), nullptr);
  EXPECT_EQ(w->CanvasHelp->Backdrop(), nullptr) << "no Help75.png in this folder";

  // A blank picture button still answers its clicks.
  testsupport::Advance(kStepMs);  // step 1 sets the word
  Click(w->CanvasWordsAuditory);
  EXPECT_EQ(Played(), QStringList({"SofterClick"}));
}

}  // namespace
}  // namespace auditory_test
