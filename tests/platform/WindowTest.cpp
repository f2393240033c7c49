// Windows and controls: the build order, the single-instance rule, Close from
// inside a handler, visibility, click and key routing, the default button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Errors.h"
#include "platform/Keyboard.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

// Filled by ProbeWindow's constructor, destructor and handlers, and cleared in SetUp, so tests can
// read the order in which building, events and destruction happened.
std::vector<std::string> g_log;

// Under and Over share the same bounds so stacking can be tested; Pic closes its own window from a
// handler; Field and the default button OK test key routing; Tick shows what Close does to timers.
class ProbeWindow : public WindowClass<ProbeWindow> {
 public:
  ProbeWindow() { g_log.push_back("properties"); }
  ~ProbeWindow() override { g_log.push_back("destroyed"); }

  Label* Under = nullptr;
  Label* Over = nullptr;
  Canvas* Pic = nullptr;
  TextField* Field = nullptr;
  PushButton* OK = nullptr;
  Timer* Tick = nullptr;
  std::vector<std::string> keys;
  // Field's KeyDown returns the negation of this flag, so while it is true the handler returns
  // false and the field inserts the key.
  bool fieldTakesKeys = true;
  // Makes the window's own KeyDown close the window from inside the handler.
  bool closeOnKey = false;

 protected:
  void Layout() override {
    g_log.push_back("Layout");
    SetTitle("Probe");
    SetBackColor(Color::Hex(0x060EFF));
    SetHasBackColor(true);
  }
  void CreateControls() override {
    g_log.push_back("CreateControls");
    Under = Add<Label>("Under");
    Under->SetBounds(10, 10, 100, 30);
    Under->MouseDown = [this](int, int) { g_log.push_back("Under"); return true; };
    Over = Add<Label>("Over");
    Over->SetBounds(10, 10, 100, 30);
    Over->MouseDown = [this](int x, int y) {
      g_log.push_back("Over " + std::to_string(x) + "," + std::to_string(y));
      return true;
    };
    Pic = Add<Canvas>("Pic");
    Pic->SetBounds(200, 10, 50, 50);
    Pic->MouseDown = [this](int, int) {
      g_log.push_back("Pic");
      Close();  // a handler may close its own window
      g_log.push_back("after Close");
      return true;
    };
    Field = Add<TextField>("Field");
    Field->SetBounds(10, 100, 200, 28);
    // AsyncKeyDown is asked while the key is being delivered, so a Return press logs \r with
    // :return appended.
    Field->KeyDown = [this](const Text& key) {
      keys.push_back("field:" + key.toStdString() +
                     (Keyboard::AsyncKeyDown(Key::Return) ? ":return" : ""));
      // A true result keeps the key out of the field, as the test with C shows.
      return !fieldTakesKeys;
    };
    OK = Add<PushButton>("OK");
    OK->SetBounds(220, 100, 50, 25);
    // Return or keypad Enter in the field runs OK's Action after Field's KeyDown, unless OK is
    // hidden.
    OK->SetDefault(true);
    OK->Action = [this] { keys.push_back("OK"); };
    Tick = Add<Timer>("Tick");
  }
  void Event_Open() override { g_log.push_back("Open"); }
  // Lets the window's Event_KeyDown receive the keys that no focused control takes.
  bool HandlesKeyDown() const override { return true; }
  bool Event_KeyDown(const Text& key) override {
    keys.push_back("window:" + key.toStdString());
    if (closeOnKey) Close();
    return true;
  }
};

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::ResetAll();
    g_log.clear();
  }
  void TearDown() override { testsupport::ResetAll(); }
};

// Construction runs constructor, Layout, CreateControls, then Open; Instance returns the same
// object on a second call; the default size is 1200 by 900; Controls keeps the six controls in Add
// order, and ControlNamed gives null for an unknown name.
TEST_F(WindowTest, BuiltInOrderAndOneInstancePerClass) {
  ProbeWindow* w = ProbeWindow::Instance();
  EXPECT_EQ(g_log, (std::vector<std::string>{"properties", "Layout", "CreateControls", "Open"}));
  EXPECT_EQ(ProbeWindow::Instance(), w);
  EXPECT_EQ(ProbeWindow::Current(), w);
  EXPECT_TRUE(w->Visible());
  EXPECT_EQ(w->Width(), 1200);
  EXPECT_EQ(w->Height(), 900);
  EXPECT_EQ(w->widget()->windowTitle(), "Probe");
  ASSERT_EQ(w->Controls().size(), 6u);
  EXPECT_EQ(w->Controls()[0]->Name(), "Under");
  EXPECT_EQ(w->ControlNamed("Field"), w->Field);
  EXPECT_EQ(w->ControlNamed("Nothing"), nullptr);
}

// Close inside the MouseDown lets the handler finish, clears Current, marks the window closed and
// stops Tick at once; the destructor runs only when ProcessEvents delivers the deferred deletion.
TEST_F(WindowTest, CloseFromItsOwnHandlerDestroysItAfterTheHandler) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Tick->SetPeriod(10);
  w->Tick->SetMode(2);
  QTest::mouseClick(w->Pic->widget(), Qt::LeftButton);
  EXPECT_EQ(g_log.back(), "after Close");
  EXPECT_EQ(ProbeWindow::Current(), nullptr);
  EXPECT_TRUE(w->IsClosed());
  EXPECT_EQ(w->Tick->Mode(), 0);
  testsupport::ProcessEvents();
  EXPECT_EQ(g_log.back(), "destroyed");
  // The next reference builds a fresh window and runs Open again.
  g_log.clear();
  ProbeWindow* again = ProbeWindow::Instance();
  EXPECT_FALSE(again->IsClosed());
  EXPECT_EQ(g_log.back(), "Open");
}

TEST_F(WindowTest, LaterControlLiesOnTopAndHiddenControlsTakeNoClicks) {
  ProbeWindow* w = ProbeWindow::Instance();
  // The point (5,7) reaches MouseDown in the label's own coordinates.
  QTest::mouseClick(w->Over->widget(), Qt::LeftButton, {}, QPoint(5, 7));
  EXPECT_EQ(g_log.back(), "Over 5,7");
  // Clicking the window where both lie reaches the upper one.
  QWidget* hit = w->contentWidget()->childAt(20, 20);
  EXPECT_EQ(hit, w->Over->widget());

  // Hiding Over lets childAt fall through to Under at the same point.
  w->Over->SetVisible(false);
  EXPECT_FALSE(w->Over->Visible());
  hit = w->contentWidget()->childAt(20, 20);
  EXPECT_EQ(hit, w->Under->widget());
  // A click that somehow reaches a hidden control does nothing.
  size_t before = g_log.size();
  QTest::mouseClick(w->Over->widget(), Qt::LeftButton);
  EXPECT_EQ(g_log.size(), before);
}

// With the window hidden, Qt reports every child as invisible, yet Visible reads back the flag
// last set; Left and the widget's x both follow SetLeft.
TEST_F(WindowTest, VisibilityReadsBackItsFlagWhileTheWindowIsHidden) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->SetVisible(false);
  w->Under->SetVisible(true);
  EXPECT_TRUE(w->Under->Visible());
  w->Under->SetVisible(false);
  EXPECT_FALSE(w->Under->Visible());
  w->Under->SetLeft(300);
  EXPECT_EQ(w->Under->Left(), 300);
  EXPECT_EQ(w->Under->widget()->x(), 300);
}

TEST_F(WindowTest, KeysGoToTheFocusedFieldFirstThenTheWindow) {
  ProbeWindow* w = ProbeWindow::Instance();
  // No focus: the window's KeyDown.
  w->widget()->setFocus();
  // No Shift is held, so the key text is lower-case a.
  QTest::keyClick(w->widget(), Qt::Key_A);
  EXPECT_EQ(w->keys, (std::vector<std::string>{"window:a"}));

  // The field's KeyDown sees the key before the field takes it.
  w->keys.clear();
  w->Field->SetFocus();
  // Field's KeyDown returns false for each key, so both letters also land in the field.
  QTest::keyClicks(w->Field->widget(), "Ab");
  EXPECT_EQ(w->keys, (std::vector<std::string>{"field:A", "field:b"}));
  EXPECT_EQ(w->Field->GetText(), "Ab");

  // True uses the key up.
  w->fieldTakesKeys = false;
  QTest::keyClick(w->Field->widget(), Qt::Key_C);
  EXPECT_EQ(w->Field->GetText(), "Ab");
}

// Escape, Up, F1 and PageDown each reach Field's KeyDown and none reaches the window's; rfind at
// position 0 tests for the field: prefix.
TEST_F(WindowTest, KeysTheFocusedFieldHasNoUseForStayWithTheField) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Field->SetFocus();
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Up, Qt::Key_F1, Qt::Key_PageDown})
    QTest::keyClick(w->Field->widget(), key);
  ASSERT_EQ(w->keys.size(), 4u);
  for (const std::string& k : w->keys) EXPECT_EQ(k.rfind("field:", 0), 0u) << k;
}

// Return reaches Field's KeyDown first, with Return seen as down, and then presses OK; keypad
// Enter does the same; a hidden OK is skipped while the field still sees the key.
TEST_F(WindowTest, ReturnInTheFieldPressesTheDefaultButton) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Field->SetFocus();
  QTest::keyClick(w->Field->widget(), Qt::Key_Return);
  EXPECT_EQ(w->keys, (std::vector<std::string>{"field:\r:return", "OK"}));
  w->keys.clear();
  QTest::keyClick(w->Field->widget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(w->keys.back(), "OK");
  // A hidden default button is not pressed.
  w->keys.clear();
  w->OK->SetVisible(false);
  QTest::keyClick(w->Field->widget(), Qt::Key_Return);
  EXPECT_EQ(w->keys, (std::vector<std::string>{"field:\r:return"}));
}

TEST_F(WindowTest, HiddenFieldTakesNoFocus) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Field->SetVisible(false);
  // SetFocus on a hidden field is ignored.
  w->Field->SetFocus();
  EXPECT_FALSE(w->Field->HasFocus());
}

// The window itself never takes the keyboard from a control that can hold
// it: neither a click on its background or on a label, nor Tab.
TEST_F(WindowTest, TheWindowNeverTakesTheFocusFromAControl) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Field->SetFocus();
  testsupport::TypeIntoWindow(w->widget(), "a");
  // The point 700,600 lies off every control in the 1200 by 900 window, so this clicks the
  // background.
  QTest::mouseClick(w->contentWidget(), Qt::LeftButton, {}, QPoint(700, 600));
  EXPECT_TRUE(w->Field->HasFocus());
  QTest::mouseClick(w->Over->widget(), Qt::LeftButton);
  EXPECT_TRUE(w->Field->HasFocus());
  testsupport::TypeIntoWindow(w->widget(), "bc");
  EXPECT_EQ(w->Field->GetText(), "abc");

  // Tab goes round the controls that take the focus: field, button, field.
  testsupport::TypeIntoWindow(w->widget(), Qt::Key_Tab);
  // Labels and the canvas are passed over, so one Tab moves from Field to OK and the next one
  // moves back.
  EXPECT_TRUE(w->OK->HasFocus());
  testsupport::TypeIntoWindow(w->widget(), Qt::Key_Tab);
  EXPECT_TRUE(w->Field->HasFocus());
  testsupport::TypeIntoWindow(w->widget(), "d");
  // Tabbing into a field selects its text, so the key replaces it.
  EXPECT_EQ(w->Field->GetText(), "d");
  EXPECT_EQ(w->keys.back(), "field:d");
  // No key typed anywhere in this test reached the window's KeyDown.
  for (const std::string& k : w->keys) EXPECT_NE(k.rfind("window:", 0), 0u) << k;
}

// With no control that can hold the focus, keys reach the window's KeyDown,
// also after a click on its background.
TEST_F(WindowTest, WithNoControlToHoldTheFocusKeysReachTheWindow) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Field->SetVisible(false);
  w->OK->SetVisible(false);
  // With Field and OK hidden, no control can take the focus, so x, Tab (logged as \t) and y reach
  // the window, even after the background click.
  testsupport::TypeIntoWindow(w->widget(), "x");
  QTest::mouseClick(w->contentWidget(), Qt::LeftButton, {}, QPoint(700, 600));
  testsupport::TypeIntoWindow(w->widget(), Qt::Key_Tab);
  testsupport::TypeIntoWindow(w->widget(), "y");
  EXPECT_EQ(w->keys, (std::vector<std::string>{"window:x", "window:\t", "window:y"}));
}

// Shift, Control, Alt, Meta, Caps Lock, Num Lock and the keys that switch the
// layout or its level (Mode_switch, ISO_Level3_Shift, ISO_Level5_Shift,
// ISO_Next_Group, ISO_Prev_Group, Hyper) pressed alone reach no KeyDown
// handler; held with a key they still modify it.
TEST_F(WindowTest, ModifierKeysAloneReachNoKeyDown) {
  ProbeWindow* w = ProbeWindow::Instance();
  // Each modifier is clicked at the window and at the field, with its key code and keysym shown in
  // the trace on failure; the message after EXPECT_TRUE is built only when the check fails, so
  // front is read only from a non-empty list.
  for (const testsupport::PhysicalKey& key : testsupport::ModifierKeysAlone()) {
    SCOPED_TRACE(testing::Message() << "key 0x" << std::hex << key.key << " keysym 0x" << key.keysym);
    testsupport::ClickKey(w->widget(), key);
    testsupport::ClickKey(w->Field->widget(), key);
    EXPECT_TRUE(w->keys.empty()) << w->keys.front();
    w->keys.clear();
  }

  w->Field->SetFocus();
  // Shift with A gives a single upper-case A and no separate Shift entry.
  QTest::keyClick(w->Field->widget(), 'A', Qt::ShiftModifier);  // Shift, then A
  EXPECT_EQ(w->keys, (std::vector<std::string>{"field:A"}));
  EXPECT_EQ(w->Field->GetText(), "A");
  w->keys.clear();
  QTest::keyClick(w->widget(), 'H', Qt::ShiftModifier);
  EXPECT_EQ(w->keys, (std::vector<std::string>{"window:H"}));
}

TEST_F(WindowTest, AutoRepeatDoesNotReachTheWindow) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->widget()->setFocus();
  QTest::keyPress(w->widget(), Qt::Key_H);
  // The final argument marks the event as an auto-repeat, which the window ignores, so only the
  // first press logs window:h.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h", true);
  QApplication::sendEvent(w->widget(), &repeat);
  QTest::keyRelease(w->widget(), Qt::Key_H);
  EXPECT_EQ(w->keys, (std::vector<std::string>{"window:h"}));
}

TEST_F(WindowTest, WindowClosedByItsOwnKeyHandler) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->closeOnKey = true;
  w->widget()->setFocus();
  QTest::keyClick(w->widget(), Qt::Key_Escape);
  EXPECT_EQ(ProbeWindow::Current(), nullptr);
  // Lets the deferred destruction finish before TearDown.
  testsupport::ProcessEvents();
}

TEST_F(WindowTest, CloseBoxOfTheLastWindowQuits) {
  ProbeWindow* w = ProbeWindow::Instance();
  // Closing the widget as its close box would, with no other window open, requests quit with code
  // 0.
  w->widget()->close();
  EXPECT_EQ(ProbeWindow::Current(), nullptr);
  EXPECT_TRUE(QuitRequested());
  EXPECT_EQ(QuitCode(), 0);
}

TEST_F(WindowTest, LabelsShowPlainText) {
  ProbeWindow* w = ProbeWindow::Instance();
  w->Under->SetText("<b>Ann</b>");
  auto* q = static_cast<QLabel*>(w->Under->widget());
  // PlainText makes the markup show literally instead of being rendered.
  EXPECT_EQ(q->textFormat(), Qt::PlainText);
  EXPECT_EQ(q->text(), "<b>Ann</b>");
  w->Under->SetTextSize(80);
  EXPECT_EQ(q->font().pixelSize(), 80);
}

TEST_F(WindowTest, ListBoxRowsCellsSelectionAndScrolling) {
  ProbeWindow* w = ProbeWindow::Instance();
  auto* list = new ListBox(w, "List");  // owned by Qt's parent for this test
  list->SetBounds(20, 200, 400, 200);
  list->SetColumnCount(3);
  // Widths are shares of the list's width, so column 1 at 60% comes out wider in pixels than
  // column 0 at 10%.
  list->SetColumnWidths("10%,60%,30%");
  list->SetHeading(0, "Rank");
  EXPECT_EQ(list->Heading(0), "Rank");
  for (int i = 0; i < 50; ++i) {
    // AddRow fills column 0 and returns the new row's index; columns 1 and 2 stay empty unless
    // they are set.
    int row = list->AddRow(QString::number(i + 1));
    list->SetCell(row, 1, "name " + QString::number(i));
  }
  EXPECT_EQ(list->ListCount(), 50);
  EXPECT_EQ(list->Cell(7, 0), "8");
  EXPECT_EQ(list->Cell(7, 1), "name 7");
  EXPECT_EQ(list->Cell(7, 2), "");
  // Rows run from 0 to 49, so row 50 throws OutOfBoundsException rather than giving an empty text.
  EXPECT_THROW(list->Cell(50, 0), OutOfBoundsException);
  // -1 means no row is selected yet.
  EXPECT_EQ(list->ListIndex(), -1);
  list->SetListIndex(30);
  EXPECT_EQ(list->ListIndex(), 30);
  list->SetScrollPosition(25);
  EXPECT_EQ(list->ScrollPosition(), 25);
  EXPECT_GT(list->ColumnWidthPixels(1), list->ColumnWidthPixels(0));
  delete list;
}

}  // namespace
