#pragma once
// The application's menu bar: File > Quit and the Edit menu. One object for
// the whole run; every window that shows a menu bar sets this one.
#include <memory>

#include "platform/Menu.h"

class MainMenuBar : public platform::MenuBar {
 public:
  // The single instance, built on the first call.
  static MainMenuBar* Instance();
  // The exit pass: empties the holder, then releases the bar.
  static void Release();

  void Constructor();
  void Untitled0();  // the File menu
  void Untitled1();  // the Edit menu

 private:
  MainMenuBar() = default;
  static std::unique_ptr<MainMenuBar>& Holder();
};
