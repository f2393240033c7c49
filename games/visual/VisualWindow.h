#pragma once
// The visual game window. For now only the window itself: its title, size,
// background and menu bar.
#include "platform/Window.h"

class VisualWindow : public platform::WindowClass<VisualWindow> {
 public:
  VisualWindow() = default;

 protected:
  void Layout() override;
};
