#pragma once
// The keyboard state by physical key, with the virtual key codes of the Mac
// keyboard (US layout).
#include "platform/Text.h"

class QKeyEvent;

namespace platform {

namespace Key {
enum : int {
  A = 0, S = 1, D = 2, F = 3, H = 4, G = 5, Z = 6, X = 7, C = 8, V = 9,
  B = 11, Q = 12, W = 13, E = 14, R = 15, Y = 16, T = 17,
  Digit1 = 18, Digit2 = 19, Digit3 = 20, Digit4 = 21, Digit6 = 22, Digit5 = 23,
  Equal = 24, Digit9 = 25, Digit7 = 26, Minus = 27, Digit8 = 28, Digit0 = 29,
  O = 31, U = 32, I = 34, P = 35, Return = 36, L = 37, J = 38, K = 40, N = 45,
  M = 46, Tab = 48, Space = 49, Delete = 51, Escape = 53,
  KeypadDecimal = 65, KeypadEnter = 76,
  Keypad0 = 82, Keypad1 = 83, Keypad2 = 84, Keypad3 = 85, Keypad4 = 86,
  Keypad5 = 87, Keypad6 = 88, Keypad7 = 89, Keypad8 = 91, Keypad9 = 92,
};
}  // namespace Key

namespace Keyboard {
// Whether the key with this code is down at this moment (true during the
// key's own event).
bool AsyncKeyDown(int code);
// The code of a Qt key (keypad flag included), or -1: the mapping for an
// event that carries no scan code.
int CodeOf(int qtKey, bool keypad);
// The code of the physical key with this X11/evdev scan code (the evdev code
// + 8, as X11 and Wayland report it), or -1 for a key the table lacks.
int CodeOfScanCode(unsigned scanCode);
// The code of a key event: by its physical key when the event carries a scan
// code, otherwise by its Qt key.
int CodeOf(const QKeyEvent* e);
// Whether the event is a modifier key alone (Shift, Control, Alt, AltGr, Meta,
// Super, Hyper, Caps Lock, Num Lock, and the keys that switch the layout or
// its level: Mode_switch, ISO_Level3_Shift, ISO_Level5_Shift, ISO_Next_Group,
// ISO_Prev_Group): such a key reaches no KeyDown handler.
bool IsModifierKey(const QKeyEvent* e);
// Bookkeeping by the event dispatch.
void Press(int code);
void Release(int code);
void ReleaseAll();
// Installs the application-wide key tracker (once).
void InstallTracker();
}  // namespace Keyboard

}  // namespace platform
