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

int CodeOf(const QKeyEvent* e) {
  return CodeOf(e->key(), (e->modifiers() & Qt::KeypadModifier) != 0);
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
