#pragma once
// The main menu: the two games and their seven levels, by mouse and by
// keyboard. It hands over to the chosen game window and closes itself.
#include "platform/Window.h"

class MainMenuWindow : public platform::WindowClass<MainMenuWindow> {
 public:
  MainMenuWindow() = default;

  // The controls, in creation order.
  platform::Canvas* CanvasAuditory = nullptr;
  platform::Canvas* CanvasVisual = nullptr;
  platform::Label* LabelLexidash = nullptr;
  platform::Canvas* Level_A1 = nullptr;
  platform::Canvas* Level_A2 = nullptr;
  platform::Canvas* Level_A3 = nullptr;
  platform::Canvas* Level_A4 = nullptr;
  platform::Canvas* Level_A5 = nullptr;
  platform::Canvas* Level_A6 = nullptr;
  platform::Canvas* Level_A7 = nullptr;
  platform::Canvas* Level_V1 = nullptr;
  platform::Canvas* Level_V2 = nullptr;
  platform::Canvas* Level_V3 = nullptr;
  platform::Canvas* Level_V4 = nullptr;
  platform::Canvas* Level_V5 = nullptr;
  platform::Canvas* Level_V6 = nullptr;
  platform::Canvas* Level_V7 = nullptr;
  platform::Timer* GamePageTimer = nullptr;
  platform::Timer* VisualShiftTimer = nullptr;

  // Hides the fourteen level pictures and nothing else.
  void HideLevels();

  // The keyboard level starts.
  void RunA1();
  void RunV1();
  void RunA2();
  void RunV2();
  void RunA3();
  void RunV3();
  void RunA4();
  void RunV4();
  void RunA5();
  void RunA6();
  void RunA7();
  void RunV5();
  void RunV6();
  void RunV7();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool Event_KeyDown(const platform::Text& key) override;
  bool HandlesKeyDown() const override { return true; }

 private:
  bool CanvasAuditory_MouseDown(int x, int y);
  bool CanvasVisual_MouseDown(int x, int y);
  bool LabelLexidash_MouseDown(int x, int y);
  bool Level_A1_MouseDown(int x, int y);
  bool Level_A2_MouseDown(int x, int y);
  bool Level_A3_MouseDown(int x, int y);
  bool Level_A4_MouseDown(int x, int y);
  bool Level_A5_MouseDown(int x, int y);
  bool Level_A6_MouseDown(int x, int y);
  bool Level_A7_MouseDown(int x, int y);
  bool Level_V1_MouseDown(int x, int y);
  bool Level_V2_MouseDown(int x, int y);
  bool Level_V3_MouseDown(int x, int y);
  bool Level_V4_MouseDown(int x, int y);
  bool Level_V5_MouseDown(int x, int y);
  bool Level_V6_MouseDown(int x, int y);
  bool Level_V7_MouseDown(int x, int y);
  void GamePageTimer_Action();
  void VisualShiftTimer_Action();

  // A level choice, by a click on its picture or by its key.
  void StartAuditory(int level, bool byClick);
  void StartVisual(int level);
  platform::Canvas* AuditoryLevel(int level) const;
  platform::Canvas* VisualLevel(int level) const;

  // The game type once a level has been chosen, empty before. After an
  // auditory start every further level choice is ignored; during the visual
  // slide only another visual level may still be chosen.
  platform::Text StartedGame;
};
