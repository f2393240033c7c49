#pragma once
// The first window: the intro and the student's name.
#include "platform/Window.h"

class LoginWindow : public platform::WindowClass<LoginWindow> {
 public:
  LoginWindow() = default;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
};
