#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <set>

namespace platform {
namespace Keyboard {

namespace {
std::set<int>& Down() {
  static std::set<int> down;
  return down;
}
}  // namespace

bool AsyncKeyDown(int code) { return Down().count(code) != 0; }

int CodeOf(int qtKey, bool keypad) {
  if (keypad) {
    switch (qtKey) {
      case Qt::Key_0: return Key::Keypad0;
      case Qt::Key_1: return Key::Keypad1;
      case Qt::Key_2: return Key::Keypad2;
      case Qt::Key_3: return Key::Keypad3;
      case Qt::Key_4: return Key::Keypad4;
      case Qt::Key_5: return Key::Keypad5;
      case Qt::Key_6: return Key::Keypad6;
      case Qt::Key_7: return Key::Keypad7;
      case Qt::Key_8: return Key::Keypad8;
      case Qt::Key_9: return Key::Keypad9;
      case Qt::Key_Enter: return Key::KeypadEnter;
      case Qt::Key_Period: return Key::KeypadDecimal;
      // The same physical keys with Num Lock off.
      case Qt::Key_Insert: return Key::Keypad0;
      case Qt::Key_End: return Key::Keypad1;
      case Qt::Key_Down: return Key::Keypad2;
      case Qt::Key_PageDown: return Key::Keypad3;
      case Qt::Key_Left: return Key::Keypad4;
      case Qt::Key_Clear: return Key::Keypad5;
      case Qt::Key_Right: return Key::Keypad6;
      case Qt::Key_Home: return Key::Keypad7;
      case Qt::Key_Up: return Key::Keypad8;
      case Qt::Key_PageUp: return Key::Keypad9;
      case Qt::Key_Delete: return Key::KeypadDecimal;
      default: break;
    }
  }
  static const int letters[26] = {
      Key::A, Key::B, Key::C, Key::D, Key::E, Key::F, Key::G, Key::H, Key::I,
      Key::J, Key::K, Key::L, Key::M, Key::N, Key::O, Key::P, Key::Q, Key::R,
      Key::S, Key::T, Key::U, Key::V, Key::W, Key::X, Key::Y, Key::Z};
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return letters[qtKey - Qt::Key_A];
  static const int digits[10] = {Key::Digit0, Key::Digit1, Key::Digit2, Key::Digit3,
                                 Key::Digit4, Key::Digit5, Key::Digit6, Key::Digit7,
                                 Key::Digit8, Key::Digit9};
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return digits[qtKey - Qt::Key_0];
  switch (qtKey) {
    case Qt::Key_Return: return Key::Return;
    case Qt::Key_Enter: return Key::KeypadEnter;
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Backspace: return Key::Delete;
    case Qt::Key_Minus: return Key::Minus;
    case Qt::Key_Equal: return Key::Equal;
    default: return -1;
  }
}

int CodeOfScanCode(unsigned scanCode) {
  // X11/evdev scan codes of the keys the windows read, each with the code of
  // the key at that place on a US keyboard.
  static const struct {
    unsigned scan;
    int code;
  } table[] = {
      {9, Key::Escape},
      {10, Key::Digit1}, {11, Key::Digit2}, {12, Key::Digit3}, {13, Key::Digit4},
      {14, Key::Digit5}, {15, Key::Digit6}, {16, Key::Digit7}, {17, Key::Digit8},
      {18, Key::Digit9}, {19, Key::Digit0}, {20, Key::Minus}, {21, Key::Equal},
      {22, Key::Delete}, {23, Key::Tab},
      {24, Key::Q}, {25, Key::W}, {26, Key::E}, {27, Key::R}, {28, Key::T},
      {29, Key::Y}, {30, Key::U}, {31, Key::I}, {32, Key::O}, {33, Key::P},
      {36, Key::Return},
      {38, Key::A}, {39, Key::S}, {40, Key::D}, {41, Key::F}, {42, Key::G},
      {43, Key::H}, {44, Key::J}, {45, Key::K}, {46, Key::L},
      {52, Key::Z}, {53, Key::X}, {54, Key::C}, {55, Key::V}, {56, Key::B},
      {57, Key::N}, {58, Key::M},
      {65, Key::Space},
      {79, Key::Keypad7}, {80, Key::Keypad8}, {81, Key::Keypad9},
      {83, Key::Keypad4}, {84, Key::Keypad5}, {85, Key::Keypad6},
      {87, Key::Keypad1}, {88, Key::Keypad2}, {89, Key::Keypad3},
      {90, Key::Keypad0}, {91, Key::KeypadDecimal}, {104, Key::KeypadEnter},
  };
  for (const auto& entry : table)
    if (entry.scan == scanCode) return entry.code;
  return -1;
}

int CodeOf(const QKeyEvent* e) {
#if defined(Q_OS_LINUX)
  // X11 and Wayland give every key event the XKB keycode of its physical key.
  // Events made without one (scan code 0) fall back to Qt's key.
  if (e->nativeScanCode() != 0) return CodeOfScanCode(e->nativeScanCode());
#endif
  return CodeOf(e->key(), (e->modifiers() & Qt::KeypadModifier) != 0);
}

namespace {
// X keysyms of the keys that only shift, latch or lock a level or switch the
// layout: ISO_Lock to ISO_Level5_Lock (the level shifts and the group
// switches ISO_Next_Group, ISO_Prev_Group and their kin), Mode_switch, and
// Shift_L to Hyper_R.
bool IsModifierKeysym(quint32 sym) {
  return (sym >= 0xfe01 && sym <= 0xfe13) || sym == 0xff7e || (sym >= 0xffe1 && sym <= 0xffee);
}
}  // namespace

bool IsModifierKey(const QKeyEvent* e) {
#if defined(Q_OS_LINUX)
  // X11 and Wayland give every key event the keysym of its key. Keys that Qt
  // has no name for, such as ISO_Level5_Shift or ISO_Next_Group, come with
  // Qt key 0 and are told apart by it alone.
  if (IsModifierKeysym(e->nativeVirtualKey())) return true;
#endif
  switch (e->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Mode_switch:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
      return true;
    default:
      return false;
  }
}

void Press(int code) {
  if (code >= 0) Down().insert(code);
}
void Release(int code) { Down().erase(code); }
void ReleaseAll() { Down().clear(); }

}  // namespace Keyboard
}  // namespace platform

// ---- The key tracker: an application-wide filter that keeps the set of keys
// down, and clears it when the application loses focus.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace platform {
namespace {
class KeyTracker : public QObject {
 public:
  bool eventFilter(QObject* obj, QEvent* e) override {
    switch (e->type()) {
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(e);
        Keyboard::Press(Keyboard::CodeOf(k));
        break;
      }
      case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (!k->isAutoRepeat()) Keyboard::Release(Keyboard::CodeOf(k));
        break;
      }
      case QEvent::ApplicationDeactivate:
        Keyboard::ReleaseAll();
        break;
      default:
        break;
    }
    return QObject::eventFilter(obj, e);
  }
};
}  // namespace

namespace Keyboard {
void InstallTracker() {
  static KeyTracker* tracker = nullptr;
  if (tracker || !QCoreApplication::instance()) return;
  tracker = new KeyTracker();
  QCoreApplication::instance()->installEventFilter(tracker);
}
}  // namespace Keyboard
}  // namespace platform
