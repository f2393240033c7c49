#pragma once
// The first window: the animated intro with its tune, then the student's name.
#include "platform/Window.h"

class LoginWindow : public platform::WindowClass<LoginWindow> {
 public:
  LoginWindow() = default;

  // The controls, in creation order.
  platform::Label* LabelSightWords = nullptr;
  platform::TextField* NameField = nullptr;
  platform::PushButton* ButtonOK = nullptr;
  platform::Timer* LoginStartTimer = nullptr;
  platform::Label* LabelLexidash = nullptr;
  platform::Canvas* CanvasA = nullptr;
  platform::Canvas* CanvasV = nullptr;
  platform::Canvas* LB1 = nullptr;
  platform::Canvas* LB2 = nullptr;
  platform::Canvas* LB3 = nullptr;
  platform::Canvas* LB4 = nullptr;
  platform::Canvas* LB5 = nullptr;
  platform::Canvas* LB6 = nullptr;
  platform::Canvas* LB7 = nullptr;
  platform::Canvas* LB8 = nullptr;
  platform::Canvas* LB9 = nullptr;
  platform::Canvas* LB10 = nullptr;
  platform::Canvas* LB11 = nullptr;
  platform::Canvas* LB12 = nullptr;
  platform::Canvas* LB13 = nullptr;
  platform::Canvas* LB14 = nullptr;
  platform::Label* LabelWords1 = nullptr;

  // Takes the intro pictures away and shows the name prompt.
  void HideLoginButtons();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool Event_KeyDown(const platform::Text& key) override;
  bool HandlesKeyDown() const override { return true; }

 private:
  bool NameField_KeyDown(const platform::Text& key);
  void ButtonOK_Action();
  void LoginStartTimer_Action();
  bool LabelLexidash_MouseDown(int x, int y);
};
