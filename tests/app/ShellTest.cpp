// The application shell: start values, ResetVariables, the menu bar, the
// quit routes and the order of the exit pass.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "app/ExitJournal.h"
#include "app/Lexidash.h"
#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "scores/ModuleLX2.h"
#include "support/Fixtures.h"
#include "windows/login/LoginWindow.h"

namespace LM = LexidashModule;

namespace {

// Resets all globals before and after each test, so values set by one test never reach the next.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override { testsupport::ResetAll(); }
  void TearDown() override { testsupport::ResetAll(); }
};

TEST_F(ShellTest, StartValuesBeforeTheFirstWindow) {
  // Dirty the state, then run the start-up pass.
  LM::StudentName = "Ann";
  LM::TimeRemaining = 3;
  LM::W[17] = "the";
  ModuleLX2::NextIdx = 40;
  // Initialize must restore every value dirtied above, including NextIdx, which goes from 40 back
  // to 1.
  Lexidash::Initialize();
  EXPECT_EQ(LM::Version, "1.25");
  EXPECT_EQ(LM::RNum, 1);
  EXPECT_EQ(LM::GameLevel, 1);
  EXPECT_EQ(LM::TimeRemaining, 60);
  // All thirteen of these counters must start at 0.
  for (int32_t v : {LM::RNum2, LM::HelpNumber, LM::HTNum, LM::RSGNum, LM::StudentScore, LM::WBTNum,
                    LM::VSTNum, LM::LSTNum, LM::AuditoryCount, LM::VisualCount, LM::VHelpNum,
                    LM::BonusTime, LM::SelectionStatus})
    EXPECT_EQ(v, 0);
  for (const auto& t : {LM::StudentName, LM::ThisWord, LM::GameType, LM::TimeString,
                        LM::GameTypeLevel, LM::FirstLetter})
    EXPECT_TRUE(t.isEmpty());
  // Word slots are one-based, from 1 to kWordSlots; the ASSERT stops at the first non-empty slot
  // and names it.
  for (int i = 1; i <= LM::kWordSlots; ++i) ASSERT_TRUE(LM::W[i].isEmpty()) << "W" << i;
  EXPECT_EQ(ModuleLX2::NextIdx, 1);
  EXPECT_EQ(ModuleLX2::SelectedStatus, 0);
  EXPECT_EQ(ModuleLX2::RSCount, 0);
  // The connection and the date stay unset until a window creates them.
  EXPECT_EQ(ModuleLX2::db, nullptr);
  EXPECT_EQ(ModuleLX2::myDate, nullptr);
}

TEST_F(ShellTest, FirstWindowIsTheLoginWindowWithTheVersionInItsTitle) {
  Lexidash::EarlyStartup();
  Lexidash::MakeDefaultView();
  LoginWindow* w = LoginWindow::Current();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Title(), "Tallbrook's Lexidash 1.25");
  EXPECT_EQ(w->Width(), 1200);
  EXPECT_EQ(w->Height(), 900);
  // The window and the application share the one MainMenuBar instance.
  EXPECT_EQ(w->GetMenuBar(), MainMenuBar::Instance());
  EXPECT_EQ(platform::ApplicationMenuBar(), MainMenuBar::Instance());
}

// Exactly the eleven counters and the time string are cleared; the student, the game, the score
// and the word slots stay.
TEST_F(ShellTest, ResetVariablesClearsThePerGameCountersOnly) {
  LM::StudentName = "Ann";
  LM::RNum = 57;
  LM::RNum2 = 3;
  LM::ThisWord = "away";
  LM::GameType = "Auditory";
  LM::GameLevel = 2;
  LM::StudentScore = 410;
  LM::GameTypeLevel = "Auditory Level 2";
  LM::FirstLetter = "a";
  LM::SelectionStatus = 1;
  LM::W[1] = "a";
  int32_t* counters[] = {&LM::AuditoryCount, &LM::BonusTime, &LM::HelpNumber, &LM::HTNum,
                         &LM::LSTNum,        &LM::RSGNum,    &LM::TimeRemaining, &LM::VHelpNum,
                         &LM::VisualCount,   &LM::VSTNum,    &LM::WBTNum};
  for (int32_t* c : counters) *c = 9;
  LM::TimeString = "1:05";

  LM::ResetVariables();
  LM::ResetVariables();  // twice is the same as once
  for (int32_t* c : counters) EXPECT_EQ(*c, 0);
  EXPECT_TRUE(LM::TimeString.isEmpty());
  EXPECT_EQ(LM::StudentName, "Ann");
  EXPECT_EQ(LM::RNum, 57);
  EXPECT_EQ(LM::RNum2, 3);
  EXPECT_EQ(LM::ThisWord, "away");
  EXPECT_EQ(LM::GameType, "Auditory");
  EXPECT_EQ(LM::GameLevel, 2);
  EXPECT_EQ(LM::StudentScore, 410);
  EXPECT_EQ(LM::GameTypeLevel, "Auditory Level 2");
  EXPECT_EQ(LM::FirstLetter, "a");
  EXPECT_EQ(LM::SelectionStatus, 1);
  EXPECT_EQ(LM::Version, "1.25");
  EXPECT_EQ(LM::W[1], "a");
}

TEST_F(ShellTest, MenuBarTreeIsBuiltOnceWithItsCaptionsAndShortcuts) {
  MainMenuBar* bar = MainMenuBar::Instance();
  // A second Instance call returns the same bar, so the tree is built once.
  EXPECT_EQ(MainMenuBar::Instance(), bar);
  ASSERT_EQ(bar->Count(), 2);
  struct Row {
    const char* parent;
    const char* name;
    const char* caption;
    const char* shortcut;
    platform::MenuItem::Kind kind;
  };
  const Row rows[] = {
      {nullptr, "FileMenu", "&File", "", platform::MenuItem::kPlain},
      {"FileMenu", "FileQuit", "&Quit", "Cmd+Q", platform::MenuItem::kQuit},
      {nullptr, "EditMenu", "&Edit", "", platform::MenuItem::kPlain},
      {"EditMenu", "EditUndo", "&Undo", "Cmd+Z", platform::MenuItem::kPlain},
      {"EditMenu", "EditSeparator1", "-", "", platform::MenuItem::kPlain},
      {"EditMenu", "EditCut", "Cu&t", "Cmd+X", platform::MenuItem::kPlain},
      {"EditMenu", "EditCopy", "&Copy", "Cmd+C", platform::MenuItem::kPlain},
      {"EditMenu", "EditPaste", "&Paste", "Cmd+V", platform::MenuItem::kPlain},
      {"EditMenu", "EditClear", "&Delete", "", platform::MenuItem::kPlain},
      {"EditMenu", "EditSeparator2", "-", "", platform::MenuItem::kPlain},
      {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A", platform::MenuItem::kPlain},
  };
  // Separate running indexes walk the File and Edit menus, so each row is checked against the next
  // child of its own parent.
  int fileIndex = 0, editIndex = 0;
  for (const Row& r : rows) {
    platform::MenuItem* item;
    if (!r.parent) {
      // Top-level rows take bar item 0 for FileMenu and item 1 for EditMenu.
      item = bar->Item(r.name == std::string("FileMenu") ? 0 : 1);
    } else {
      platform::MenuItem* parent = bar->Child(r.parent);
      int& index = r.parent == std::string("FileMenu") ? fileIndex : editIndex;
      item = parent->Item(index++);
    }
    EXPECT_EQ(item->Name(), r.name);
    EXPECT_EQ(item->Caption(), r.caption) << r.name;
    EXPECT_EQ(item->Shortcut(), r.shortcut) << r.name;
    EXPECT_EQ(item->ItemKind(), r.kind) << r.name;
    EXPECT_TRUE(item->AutoEnable()) << r.name;
    EXPECT_TRUE(item->Visible()) << r.name;
  }
  // The counts, one under File and eight under Edit, rule out items beyond the rows listed.
  EXPECT_EQ(bar->Child("FileMenu")->Count(), 1);
  EXPECT_EQ(bar->Child("EditMenu")->Count(), 8);
}

// Searches the whole menu bar tree by object name; returns null when the widget is not a
// QMainWindow or has no menu bar.
QAction* FindAction(QWidget* window, const QString& name) {
  auto* mw = qobject_cast<QMainWindow*>(window);
  if (!mw || !mw->menuBar()) return nullptr;
  return mw->menuBar()->findChild<QAction*>(name);
}

TEST_F(ShellTest, FileQuitInTheWindowsMenuBarQuitsWithCodeZero) {
  Lexidash::MakeDefaultView();
  LoginWindow* w = LoginWindow::Current();
  ASSERT_NE(w, nullptr);
  QAction* quit = FindAction(w->widget(), "FileQuit");
  ASSERT_NE(quit, nullptr);
  // The platform shortcut Cmd+Q appears in Qt as Ctrl+Q.
  EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));
  EXPECT_FALSE(platform::QuitRequested());
  // The trigger records the quit request and its code; the test goes on after it.
  quit->trigger();
  EXPECT_TRUE(platform::QuitRequested());
  EXPECT_EQ(platform::QuitCode(), 0);
  auto menus = qobject_cast<QMainWindow*>(w->widget())->menuBar()->actions();
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0]->text(), "&File");
  EXPECT_EQ(menus[1]->text(), "&Edit");
}

// Only Click is loaded, from a tiny MP3 written beside a temporary executable; Tada is never
// requested.
TEST_F(ShellTest, ExitPassReleasesSoundsTextsMenuBarThenDatabaseObjects) {
  testsupport::TempExeFolder tmp;
  tmp.WriteResource("Click.mp3", testsupport::TinyMp3());
  ASSERT_NE(Sounds::Click(), nullptr);
  int click = Sounds::IndexOf("Click");
  int never = Sounds::IndexOf("Tada");
  ASSERT_EQ(Sounds::StateOf(click), Sounds::LoadState::Loaded);
  LM::StudentName = "Ann";
  LM::W[3] = "away";
  ModuleLX2::myDate = std::make_unique<platform::Date>(platform::Date::Now());
  MainMenuBar::Instance();

  Lexidash::Finalize();
  // The journal fixes the exit order, with the ModuleLX2 objects released last.
  EXPECT_EQ(ExitJournal::Steps(), (std::vector<std::string>{"sounds", "LexidashModule texts",
                                                            "MainMenuBar", "ModuleLX2 objects"}));
  EXPECT_NE(Sounds::StateOf(click), Sounds::LoadState::Loaded);
  // A sound never loaded stays Unloaded, while Click leaves the Loaded state.
  EXPECT_EQ(Sounds::StateOf(never), Sounds::LoadState::Unloaded);
  // After the exit pass the catalogue returns null instead of loading the file again.
  EXPECT_EQ(Sounds::Click(), nullptr);  // never loaded again
  EXPECT_TRUE(LM::StudentName.isEmpty());
  EXPECT_TRUE(LM::W[3].isEmpty());
  // Version is cleared here too, unlike in ResetVariables, which keeps it.
  EXPECT_TRUE(LM::Version.isEmpty());
  EXPECT_EQ(ModuleLX2::myDate, nullptr);
}

}  // namespace

namespace {

TEST_F(ShellTest, EditItemsActOnTheFocusedNameField) {
  Lexidash::MakeDefaultView();
  LoginWindow* w = LoginWindow::Current();
  ASSERT_NE(w, nullptr);
  testsupport::Advance(350 * 53);  // to the name prompt
  ASSERT_TRUE(w->NameField->Visible());
  w->NameField->SetFocus();
  // The window is made active so the Edit actions reach the focused name field.
  QApplication::setActiveWindow(w->widget());
  w->NameField->SetText("Ann");
  auto trigger = [&](const char* name) {
    QAction* a = FindAction(w->widget(), name);
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  };
  // Select all and copy put Ann on the clipboard; the first paste replaces the selection and the
  // second adds at the caret, giving AnnAnn.
  trigger("EditSelectAll");
  trigger("EditCopy");
  trigger("EditPaste");
  trigger("EditPaste");
  EXPECT_EQ(w->NameField->GetText(), "AnnAnn");
  // One undo removes only the second paste, leaving Ann.
  trigger("EditUndo");
  EXPECT_EQ(w->NameField->GetText(), "Ann");
  // Delete removes the selected text, leaving the field empty.
  trigger("EditSelectAll");
  trigger("EditClear");
  EXPECT_EQ(w->NameField->GetText(), "");
}

}  // namespace
