#pragma once
#include "platform/Window.h"

class ScoreWindow : public platform::WindowClass<ScoreWindow> {
 public:
  ScoreWindow() = default;

 protected:
  void Layout() override;
};
