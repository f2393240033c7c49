#pragma once
#include "platform/Window.h"

class ProfileWindow : public platform::WindowClass<ProfileWindow> {
 public:
  ProfileWindow() = default;

 protected:
  void Layout() override;
};
