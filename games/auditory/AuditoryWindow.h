#pragma once
#include "platform/Window.h"

class AuditoryWindow : public platform::WindowClass<AuditoryWindow> {
 public:
  AuditoryWindow() = default;

 protected:
  void Layout() override;
};
