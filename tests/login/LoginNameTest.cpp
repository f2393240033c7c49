// Typing the name, OK and Return, and the hand-over to the main menu.
#include "LoginFixture.h"
#include "platform/Window.h"
#include "windows/mainmenu/MainMenuWindow.h"

namespace LM = LexidashModule;
using login_test::JournalFrom;
using login_test::LoginFixture;

namespace {

class LoginNameTest : public LoginFixture {
 protected:
  void SetUp() override {
    LoginFixture::SetUp();
    Ticks(53);  // the intro has played to the prompt
    field_ = window_->NameField;
  }
  platform::TextField* field_ = nullptr;
};

TEST_F(LoginNameTest, EachKeyStopsThePromptAndClicksSoftly) {
  const size_t mark = Mark();
  QTest::keyClicks(field_->widget(), "Ann");
  EXPECT_EQ(JournalFrom(mark),
            (std::vector<QString>{"Stop TypeName", "Play SofterClick", "Stop TypeName",
                                  "Play SofterClick", "Stop TypeName", "Play SofterClick"}));
  EXPECT_EQ(field_->GetText(), "Ann");
  // Editing keys are typed keys too.
  const size_t beforeBackspace = Mark();
  QTest::keyClick(field_->widget(), Qt::Key_Backspace);
  EXPECT_EQ(JournalFrom(beforeBackspace),
            (std::vector<QString>{"Stop TypeName", "Play SofterClick"}));
  EXPECT_EQ(field_->GetText(), "An");
}

TEST_F(LoginNameTest, TypingBeforeTheIntroEndsStopsTheSpokenPrompt) {
  // A key cuts the intro short and the prompt is spoken; the first typed key
  // stops it.
  LoginFixture::TearDown();
  LoginFixture::SetUp();
  Ticks(4);
  PressKeyOnWindow();
  const size_t mark = Mark();
  QTest::keyClick(window_->NameField->widget(), Qt::Key_J);
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Stop TypeName", "Play SofterClick"}));
  EXPECT_EQ(window_->NameField->GetText(), "j");
}

// Return and keypad Enter press OK without the field's soft click; the OK
// button then gives its own click and accepts the name.
class LoginAcceptKeyTest : public LoginNameTest,
                           public ::testing::WithParamInterface<Qt::KeyboardModifiers> {};

TEST_P(LoginAcceptKeyTest, ReturnAcceptsTheNameAndOpensTheMainMenu) {
  LM::StudentScore = 730;
  QTest::keyClicks(field_->widget(), "Ann");
  const size_t mark = Mark();
  const Qt::Key key = GetParam() == Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return;
  QTest::keyClick(field_->widget(), key, GetParam());
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Stop TypeName", "Play SoftClick"}));
  EXPECT_EQ(LM::StudentName, "Ann");
  EXPECT_EQ(LM::StudentScore, 0);
  MainMenuWindow* menu = MainMenuWindow::Current();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible());
  EXPECT_EQ(LoginWindow::Current(), nullptr);
  testsupport::ProcessEvents();
  EXPECT_EQ(platform::Window::OpenWindows(), std::vector<platform::Window*>{menu});
}

INSTANTIATE_TEST_SUITE_P(Keys, LoginAcceptKeyTest,
                         ::testing::Values(Qt::KeyboardModifiers(Qt::NoModifier),
                                           Qt::KeyboardModifiers(Qt::KeypadModifier)));

TEST_F(LoginNameTest, AClickOnOkAcceptsTheName) {
  QTest::keyClicks(field_->widget(), "Bo");
  const size_t mark = Mark();
  QTest::mouseClick(window_->ButtonOK->widget(), Qt::LeftButton);
  EXPECT_EQ(JournalFrom(mark), std::vector<QString>{"Play SoftClick"});
  EXPECT_EQ(LM::StudentName, "Bo");
  EXPECT_NE(MainMenuWindow::Current(), nullptr);
  EXPECT_EQ(LoginWindow::Current(), nullptr);
}

TEST_F(LoginNameTest, AnEmptyNameIsRefusedAndTheFieldKeepsTheFocus) {
  LM::StudentName = "Earlier";
  for (int attempt = 0; attempt < 2; ++attempt) {
    const size_t mark = Mark();
    if (attempt == 0)
      QTest::keyClick(field_->widget(), Qt::Key_Return);
    else
      QTest::mouseClick(window_->ButtonOK->widget(), Qt::LeftButton);
    SCOPED_TRACE(attempt);
    EXPECT_EQ(JournalFrom(mark).back(), "Play SoftClick");
    EXPECT_EQ(LoginWindow::Current(), window_);
    EXPECT_EQ(MainMenuWindow::Current(), nullptr);
    EXPECT_EQ(field_->GetText(), "");
    EXPECT_TRUE(field_->HasFocus());
    EXPECT_EQ(LM::StudentName, "Earlier");
  }
  // The student can type again.
  QTest::keyClicks(field_->widget(), "Cy");
  QTest::keyClick(field_->widget(), Qt::Key_Return);
  EXPECT_EQ(LM::StudentName, "Cy");
}

TEST_F(LoginNameTest, NamesAreKeptExactlyAsTyped) {
  for (const char* name : {" ", "  Ann ", "Mary Lou", "O'Neil"}) {
    SCOPED_TRACE(name);
    LoginFixture::TearDown();
    LoginFixture::SetUp();
    PressKeyOnWindow();
    QTest::keyClicks(window_->NameField->widget(), name);
    QTest::keyClick(window_->NameField->widget(), Qt::Key_Return);
    EXPECT_EQ(LM::StudentName, QString(name));
    EXPECT_NE(MainMenuWindow::Current(), nullptr);
  }
}

TEST_F(LoginNameTest, ANewStudentGetsAFreshWindowWithTheIntroAgain) {
  QTest::keyClicks(field_->widget(), "Ann");
  QTest::keyClick(field_->widget(), Qt::Key_Return);
  MainMenuWindow::Current()->Close();
  testsupport::ProcessEvents();
  LM::StudentScore = 55;

  const size_t mark = Mark();
  const int64_t reopenedAt = platform::Clock::Instance().Now();
  LoginWindow* again = LoginWindow::Instance();
  EXPECT_EQ(again->NameField->GetText(), "");
  EXPECT_FALSE(again->NameField->Visible());
  EXPECT_EQ(again->NameField->Left(), 525);
  EXPECT_EQ(LM::StudentScore, 0);
  EXPECT_EQ(LM::LSTNum, 0);
  EXPECT_EQ(LM::StudentName, "Ann");  // until a new name is accepted
  testsupport::Advance(3 * login_test::kTick);
  const auto& entries = platform::SoundJournal::Entries();
  ASSERT_EQ(entries.size(), mark + 1);
  EXPECT_EQ(entries.back().name, "G2");
  EXPECT_EQ(entries.back().time - reopenedAt, 3 * login_test::kTick);
  EXPECT_TRUE(again->CanvasA->Visible());
}

// The name field keeps the keyboard: a click on the window's background, or
// Tab twice (to OK and back), leaves every letter in the field, with no
// window click and no new prompt.
TEST_F(LoginNameTest, TheNameFieldKeepsTheKeyboardFromTheWindow) {
  ASSERT_TRUE(field_->HasFocus());
  testsupport::TypeIntoWindow(window_->widget(), "a");
  const size_t mark = Mark();
  QTest::mouseClick(window_->contentWidget(), Qt::LeftButton, {}, QPoint(900, 600));
  testsupport::TypeIntoWindow(window_->widget(), "bc");
  EXPECT_EQ(field_->GetText(), "abc");
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Stop TypeName", "Play SofterClick",
                                                     "Stop TypeName", "Play SofterClick"}));

  testsupport::TypeIntoWindow(window_->widget(), Qt::Key_Tab);
  EXPECT_TRUE(window_->ButtonOK->HasFocus());
  testsupport::TypeIntoWindow(window_->widget(), Qt::Key_Tab);
  EXPECT_TRUE(field_->HasFocus());
  const size_t afterTabs = Mark();
  testsupport::TypeIntoWindow(window_->widget(), "d");
  // Tabbing into a field selects its text, so the key replaces it.
  EXPECT_EQ(field_->GetText(), "d");
  EXPECT_EQ(JournalFrom(afterTabs), (std::vector<QString>{"Stop TypeName", "Play SofterClick"}));
}

// Shift alone is no key press: a capital letter clicks once, and Shift alone
// (nor any other modifier or layout-switch key) neither cuts the intro short
// nor clicks.
TEST_F(LoginNameTest, ShiftAloneIsNoKeyPress) {
  const size_t mark = Mark();
  QTest::keyClick(field_->widget(), 'A', Qt::ShiftModifier);  // Shift, then A
  EXPECT_EQ(field_->GetText(), "A");
  EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Stop TypeName", "Play SofterClick"}));

  LoginFixture::TearDown();
  LoginFixture::SetUp();
  Ticks(4);
  const size_t intro = Mark();
  for (const testsupport::PhysicalKey& key : testsupport::ModifierKeysAlone())
    testsupport::ClickKey(window_->widget(), key);
  EXPECT_TRUE(JournalFrom(intro).empty());
  EXPECT_FALSE(window_->NameField->Visible()) << "the intro runs on";
  EXPECT_EQ(LM::LSTNum, 4);
}

TEST_F(LoginNameTest, KeysTypedInTheFieldNeverReachTheWindow) {
  // Keys the field has no use for (Escape, arrows, F-keys) still belong to
  // the field: the window does not ask for the name again.
  QTest::keyClicks(field_->widget(), "Al");
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Up, Qt::Key_F1, Qt::Key_PageDown}) {
    SCOPED_TRACE(key);
    const size_t mark = Mark();
    QTest::keyClick(field_->widget(), key);
    EXPECT_EQ(JournalFrom(mark), (std::vector<QString>{"Stop TypeName", "Play SofterClick"}));
  }
  EXPECT_EQ(field_->GetText(), "Al");
}

}  // namespace
