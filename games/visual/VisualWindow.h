#pragma once
#include "platform/Window.h"

class VisualWindow : public platform::WindowClass<VisualWindow> {
 public:
  VisualWindow() = default;

 protected:
  void Layout() override;
};
