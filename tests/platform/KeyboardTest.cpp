// The keyboard: Qt keys to the Mac virtual key codes, and the set of keys
// that are down.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <set>
#include <QTest>

#include "platform/Keyboard.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

using namespace platform;

namespace {

// One expected mapping: a Qt key, whether it came from the keypad, and the virtual key code, or -1
// for a key with no code.
struct KeyCase {
  int qtKey;
  bool keypad;
  int code;
};

TEST(KeyMapping, QtKeysMapToVirtualKeyCodes) {
  // The codes do not follow key order: Key_5 gives 23 but Key_6 gives 22. The same Qt key also
  // gives different codes on the main row and the keypad, 18 against 83 for 1.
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
  // The keypad flag alone tells main-row digits from keypad ones. With it, the Num Lock off keys
  // land on the keypad digit codes, so End gives 83 like keypad 1. Key_F1 and a non-keypad
  // Key_Down give -1.
  for (const auto& c : cases)
    EXPECT_EQ(Keyboard::CodeOf(c.qtKey, c.keypad), c.code)
        << "Qt key " << c.qtKey << (c.keypad ? " (keypad)" : "");
}

TEST(KeyMapping, EveryLetterHasItsOwnCode) {
  std::set<int> codes;
  for (int k = Qt::Key_A; k <= Qt::Key_Z; ++k) codes.insert(Keyboard::CodeOf(k, false));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) codes.insert(Keyboard::CodeOf(k, false));
  for (int k = Qt::Key_0; k <= Qt::Key_9; ++k) codes.insert(Keyboard::CodeOf(k, true));
  // 26 letters, 10 main-row digits and 10 keypad digits give 46 only if no two share a code. The
  // next check rules out -1 among them.
  EXPECT_EQ(codes.size(), 46u);
  EXPECT_EQ(codes.count(-1), 0u);
}

// A key is read by its physical key: the scan code that comes with the event
// decides, whatever the layout makes of the key. X11/evdev scan codes.
struct ScanCase {
  const char* what;
  Qt::Key key;
  const char* text;
  // KeypadModifier is what marks a keypad key when the event carries no scan code.
  Qt::KeyboardModifiers modifiers;
  // Native scan code carried with the event; 0 means none, and the Qt key is used instead.
  quint32 scanCode;
  // Expected virtual key code, or -1.
  int code;
};

TEST(KeyMapping, ThePhysicalKeyDecidesOnUsAndAzertyLayouts) {
  const Qt::KeyboardModifiers none = Qt::NoModifier, shift = Qt::ShiftModifier,
                              pad = Qt::KeypadModifier;
  // The AZERTY rows show the rule. "&" on scan code 10 gives Digit1, as US "1" and "!" on that key
  // do. "a" on scan code 24 gives Key::Q, because US has q there.
  const ScanCase cases[] = {
      // US layout.
      {"US a", Qt::Key_A, "a", none, 38, Key::A},
      {"US H", Qt::Key_H, "H", shift, 43, Key::H},
      {"US v", Qt::Key_V, "v", none, 55, Key::V},
      {"US 1", Qt::Key_1, "1", none, 10, Key::Digit1},
      {"US Shift+1", Qt::Key_Exclam, "!", shift, 10, Key::Digit1},
      {"US Shift+3", Qt::Key_NumberSign, "#", shift, 12, Key::Digit3},
      {"US Shift+5", Qt::Key_Percent, "%", shift, 14, Key::Digit5},
      {"US 6", Qt::Key_6, "6", none, 15, Key::Digit6},
      {"US 0", Qt::Key_0, "0", none, 19, Key::Digit0},
      {"US Return", Qt::Key_Return, "\r", none, 36, Key::Return},
      {"US Escape", Qt::Key_Escape, "\x1b", none, 9, Key::Escape},
      {"US Tab", Qt::Key_Tab, "\t", none, 23, Key::Tab},
      {"US keypad 1", Qt::Key_1, "1", pad, 87, Key::Keypad1},
      {"US keypad 4", Qt::Key_4, "4", pad, 83, Key::Keypad4},
      {"US keypad 5, Num Lock off", Qt::Key_Clear, "", pad, 84, Key::Keypad5},
      {"US keypad 3, Num Lock off", Qt::Key_PageDown, "", pad, 89, Key::Keypad3},
      {"US keypad Enter", Qt::Key_Enter, "\r", pad, 104, Key::KeypadEnter},
      {"US F1", Qt::Key_F1, "", none, 67, -1},
      // French AZERTY layout: the top row types symbols unshifted and digits
      // with Shift; A and Q, Z and W trade places.
      {"AZERTY &", Qt::Key_Ampersand, "&", none, 10, Key::Digit1},
      {"AZERTY \u00e9", Qt::Key_Eacute, "\u00e9", none, 11, Key::Digit2},
      {"AZERTY \"", Qt::Key_QuoteDbl, "\"", none, 12, Key::Digit3},
      {"AZERTY '", Qt::Key_Apostrophe, "'", none, 13, Key::Digit4},
      {"AZERTY (", Qt::Key_ParenLeft, "(", none, 14, Key::Digit5},
      {"AZERTY Shift+& (1)", Qt::Key_1, "1", shift, 10, Key::Digit1},
      {"AZERTY Shift+( (5)", Qt::Key_5, "5", shift, 14, Key::Digit5},
      {"AZERTY a, where US has q", Qt::Key_A, "a", none, 24, Key::Q},
      {"AZERTY q, where US has a", Qt::Key_Q, "q", none, 38, Key::A},
      {"AZERTY w, where US has z", Qt::Key_W, "w", none, 52, Key::Z},
      {"AZERTY h", Qt::Key_H, "h", none, 43, Key::H},
      {"AZERTY v", Qt::Key_V, "v", none, 55, Key::V},
      {"AZERTY keypad 2", Qt::Key_2, "2", pad, 88, Key::Keypad2},
      {"AZERTY Escape", Qt::Key_Escape, "\x1b", none, 9, Key::Escape},
      // No scan code: the key Qt reports, as before.
      {"no scan code: a", Qt::Key_A, "a", none, 0, Key::A},
      {"no scan code: keypad 2", Qt::Key_2, "2", pad, 0, Key::Keypad2},
      {"no scan code: !", Qt::Key_Exclam, "!", shift, 0, -1},
  };
  for (const ScanCase& c : cases) {
    // Builds a key press that carries the case's scan code and typed text, with native virtual key
    // and native modifiers left at 0.
    QKeyEvent e(QEvent::KeyPress, c.key, c.modifiers, c.scanCode, 0, 0, QString::fromUtf8(c.text));
    // With scan code 0, "!" has no physical key to go by and no mapping of its own, so it gives
    // -1.
    EXPECT_EQ(Keyboard::CodeOf(&e), c.code) << c.what;
  }
}

// Test window that records, on each key-down, whether keypad 1 and main-row 1 are down at that
// moment.
class KeyWindow : public WindowClass<KeyWindow> {
 public:
  std::vector<std::pair<bool, bool>> seen;  // (keypad 1 down, main-row 1 down)
 protected:
  bool HandlesKeyDown() const override { return true; }
  bool Event_KeyDown(const Text&) override {
    // Read inside the key-down event itself, so the pair shows whether a key already counts as
    // down while its own event is handled.
    seen.push_back({Keyboard::AsyncKeyDown(Key::Keypad1), Keyboard::AsyncKeyDown(Key::Digit1)});
    return true;
  }
};

TEST(KeysDown, TrueDuringTheKeysOwnEventAndWhileHeld) {
  testsupport::ResetAll();
  KeyWindow* w = KeyWindow::Instance();
  // keyClick presses and releases. During the press only keypad 1 is down, since KeypadModifier
  // makes it a different key from main-row 1.
  QTest::keyClick(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  ASSERT_EQ(w->seen.size(), 1u);
  EXPECT_EQ(w->seen[0], std::make_pair(true, false));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Keypad1));

  // Held together: keypad 1 stays down while main-row 1 is pressed.
  QTest::keyPress(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  QTest::keyPress(w->widget(), Qt::Key_1);
  // The last key-down seen is main-row 1, and keypad 1 is still held during it.
  EXPECT_EQ(w->seen.back(), std::make_pair(true, true));
  QTest::keyRelease(w->widget(), Qt::Key_1);
  QTest::keyRelease(w->widget(), Qt::Key_1, Qt::KeypadModifier);
  // Each release clears only its own key, so after both releases neither is down.
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Digit1));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Keypad1));
  testsupport::ResetAll();
}

// A key pressed and released under different characters (Shift let go in
// between) is one physical key: it does not stay down.
TEST(KeysDown, AKeyIsReleasedByItsPhysicalKey) {
  testsupport::ResetAll();
  KeyWindow* w = KeyWindow::Instance();
  // Pressed as "!" with Shift, on scan code 10, which is main-row 1.
  testsupport::PressKey(w->widget(), {Qt::Key_Exclam, "!", Qt::ShiftModifier, 10});
  ASSERT_EQ(w->seen.size(), 1u);
  EXPECT_TRUE(Keyboard::AsyncKeyDown(Key::Digit1));
  // Released as plain "1" without Shift. The shared scan code 10 lets the release find the key
  // that went down as "!".
  testsupport::ReleaseKey(w->widget(), {Qt::Key_1, "1", Qt::NoModifier, 10});
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::Digit1));
  testsupport::ResetAll();
}

TEST(KeysDown, ClearedWhenTheApplicationLosesFocus) {
  // Keys are marked down directly, without any window event.
  Keyboard::Press(Key::A);
  Keyboard::Press(Key::V);
  QEvent deactivate(QEvent::ApplicationDeactivate);
  // An ApplicationDeactivate event sent to the application clears every key that is down.
  QCoreApplication::sendEvent(QCoreApplication::instance(), &deactivate);
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::A));
  EXPECT_FALSE(Keyboard::AsyncKeyDown(Key::V));
}

}  // namespace
