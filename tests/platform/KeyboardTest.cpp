// The keyboard: Qt keys to the Mac virtual key codes, and the set of keys
// that are down.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <set>
#include <QTest>

#include "platform/Keyboard.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

struct KeyCase {
  int qtKey;
  bool keypad;
  int code;
};

TEST(KeyMapping, QtKeysMapToVirtualKeyCodes) {
  const KeyCase cases[] = {
      {Qt::Key_A, false, 0},       {Qt::Key_H, false, 4},      {Qt::Key_V, false, 9},
      {Qt::Key_Return, false, 36}, {Qt::Key_Escape, false, 53}, {Qt::Key_Enter, true, 76},
      {Qt::Key_1, false, 18},      {Qt::Key_2, false, 19},     {Qt::Key_3, false, 20},
      {Qt::Key_4, false, 21},      {Qt::Key_5, false, 23},     {Qt::Key_1, true, 83},
      {Qt::Key_2, true, 84},       {Qt::Key_3, true, 85},      {Qt::Key_4, true, 86},
      {Qt::Key_5, true, 87},       {Qt::Key_6, false, 22},     {Qt::Key_0, false, 29},
      {Qt::Key_9, true, 92},       {Qt::Key_Z, false, 6},      {Qt::Key_Q, false, 12},
      {Qt::Key_F1, false, -1},
      // The keypad with Num Lock off: the same physical keys.
      {Qt::Key_End, true, 83},     {Qt::Key_Down, true, 84},   {Qt::Key_PageDown, true, 85},
      {Qt::Key_Left, true, 86},    {Qt::Key_Clear, true, 87},  {Qt::Key_Down, false, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Keyboard::CodeOf(c.qtKey, c.keypad), c.code)
        << "Qt key " << c.qtKey << (c.keypad ? " (keypad)" : "");
}

TEST(KeyMapping, EveryLetterHasItsOwnCode) {
  std::set<int> codes;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) codes.insert(Keyboard::CodeOf(k, false));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) codes.insert(Keyboard::CodeOf(k, false));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) codes.insert(Keyboard::CodeOf(k, true));
  EXPECT_EQ(codes.size(), 46u);
  EXPECT_EQ(codes.count(-1), 0u);
}

class KeyWindow : public WindowClass<KeyWindow> {
 public:
  std::vector<std::pair<bool, bool>> seen;  // (keypad 1 down, main-row 1 down)
 protected:
  bool HandlesKeyDown() const override { return true; }
  bool Event_KeyDown(const Text&) override {
    seen.push_back({Keyboard::AsyncKeyDown(Key::Keypad1), Keyboard::AsyncKeyDown(Key::Digit1)});
    return true;
  }
};

TEST(KeysDown, TrueDuringTheKeysOwnEventAndWhileHeld) {
  testsupport::ResetAll();
  KeyWindow* w = KeyWindow::Instance();
  QTest::keyClick(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  ASSERT_EQ(w->seen.size(), 1u);
  EXPECT_EQ(w->seen[0], std::make_pair(true, false));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Keypad1));

  // Held together: keypad 1 stays down while main-row 1 is pressed.
  QTest::keyPress(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  QTest::keyPress(w->widget(), Qt::Key_1);
  EXPECT_EQ(w->seen.back(), std::make_pair(true, true));
  QTest::keyRelease(w->widget(), Qt::Key_1);
  QTest::keyRelease(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Digit1));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Keypad1));
  testsupport::ResetAll();
}

TEST(KeysDown, ClearedWhenTheApplicationLosesFocus) {
  Keyboard::Press(Key::A);
  Keyboard::Press(Key::V);
  QEvent deactivate(QEvent::ApplicationDeactivate);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &deactivate);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::A));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::V));
}

}  // namespace
