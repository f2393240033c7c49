/*
 * Declares the profile window: the fourteen best-score fields and three totals that Event_Open
 * fills, and a public pointer for each of its thirty-six controls. It also declares the open and
 * click handlers that CreateControls wires to those controls. The fields are public and hold 0
 * until the window opens.
 */
#pragma once
// The student's profile: the best score of each of the fourteen games, the
// grand total and the level awards earned.
#include <cstdint>

#include "platform/Window.h"

// ProfileWindow::Instance, called from ScoreWindow, is not declared here and so comes from this
// base.
class ProfileWindow : public platform::WindowClass<ProfileWindow> {
 public:
  ProfileWindow() = default;

  // Best auditory and visual score of levels 1 to 7; 0 when there is none.
  int32_t AScore1 = 0, AScore2 = 0, AScore3 = 0, AScore4 = 0, AScore5 = 0, AScore6 = 0,
          AScore7 = 0;
  int32_t VScore1 = 0, VScore2 = 0, VScore3 = 0, VScore4 = 0, VScore5 = 0, VScore6 = 0,
          VScore7 = 0;
  // The sums, in 64 bits so that no total can overflow.
  int64_t ATotal = 0;
  int64_t VTotal = 0;
  int64_t GrandTotal = 0;

  // The controls, in creation order.
  platform::Label* LabelLexidash1 = nullptr;
  platform::Label* LabelAuditory = nullptr;
  platform::Label* LabelProfileName = nullptr;
  platform::Canvas* ButtonMenu = nullptr;
  platform::Canvas* ButtonNew = nullptr;
  platform::Canvas* ButtonQuit = nullptr;
  // LabelLScore1 through LabelLScore121111 are the Level 1 to Level 7 row captions, in that order.
  platform::Label* LabelLScore1 = nullptr;
  platform::Label* LabelLScore11 = nullptr;
  platform::Label* LabelLScore12 = nullptr;
  platform::Label* LabelLScore121 = nullptr;
  platform::Label* LabelLScore1211 = nullptr;
  platform::Label* LabelLScore12111 = nullptr;
  platform::Label* LabelLScore121111 = nullptr;
  // Value labels are declared in creation order, so A1 and V1 come before A2; kGames ties each one
  // to its score field.
  platform::Label* LabelHighestA1 = nullptr;
  platform::Label* LabelHighestV1 = nullptr;
  platform::Label* LabelHighestA2 = nullptr;
  platform::Label* LabelHighestA3 = nullptr;
  platform::Label* LabelHighestA4 = nullptr;
  platform::Label* LabelHighestA5 = nullptr;
  platform::Label* LabelHighestA6 = nullptr;
  platform::Label* LabelHighestA7 = nullptr;
  platform::Label* LabelHighestV2 = nullptr;
  platform::Label* LabelHighestV3 = nullptr;
  platform::Label* LabelHighestV4 = nullptr;
  platform::Label* LabelHighestV5 = nullptr;
  platform::Label* LabelHighestV6 = nullptr;
  platform::Label* LabelHighestV7 = nullptr;
  platform::Label* LabelAuditory1 = nullptr;
  platform::Label* LabelGrandTotal = nullptr;
  platform::Label* LabelLevel1Award = nullptr;
  platform::Label* LabelLevel2Award = nullptr;
  platform::Label* LabelLevel3Award = nullptr;
  platform::Label* LabelLevel4Award = nullptr;
  platform::Label* LabelLevel5Award = nullptr;
  platform::Label* LabelLevel6Award = nullptr;
  platform::Label* LabelLevel7Award = nullptr;

 protected:
  // Event_Open writes through the control pointers, so it must follow CreateControls.
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void CreateControls0();  // controls 1 to 29
  void CreateControls1();  // controls 30 to 36

  // Each click handler ignores its coordinates and returns false.
  bool LabelLexidash1_MouseDown(int x, int y);
  bool ButtonMenu_MouseDown(int x, int y);
  bool ButtonNew_MouseDown(int x, int y);
  bool ButtonQuit_MouseDown(int x, int y);
  bool LabelLevel1Award_MouseDown(int x, int y);
  bool LabelLevel2Award_MouseDown(int x, int y);
  bool LabelLevel3Award_MouseDown(int x, int y);
  bool LabelLevel4Award_MouseDown(int x, int y);
  bool LabelLevel5Award_MouseDown(int x, int y);
  bool LabelLevel6Award_MouseDown(int x, int y);
  bool LabelLevel7Award_MouseDown(int x, int y);
};
