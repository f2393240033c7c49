#pragma once
#include "platform/Window.h"

class MainMenuWindow : public platform::WindowClass<MainMenuWindow> {
 public:
  MainMenuWindow() = default;

 protected:
  void Layout() override;
};
