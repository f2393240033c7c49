#pragma once
// The score window that closes every game: it stores the finished game,
// lists the student's scores with the new one highlighted, and leads back to
// the main menu, a new student, the profile, or out of the program.
#include "platform/Window.h"

class ScoreWindow : public platform::WindowClass<ScoreWindow> {
 public:
  ScoreWindow() = default;

  // Stores the finished game as a new row of Scores (called by Event_Open).
  void InsertScore2();

  // The controls, in creation order.
  platform::BevelButton* ButtonPlayAgain = nullptr;
  platform::BevelButton* ButtonNew = nullptr;
  platform::ListBox* DataList = nullptr;
  platform::BevelButton* BevelButtonQuit = nullptr;
  platform::Label* LabelLexidash = nullptr;
  platform::BevelButton* ButtonProfile = nullptr;
  platform::Label* LabelStudentScore = nullptr;

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;

 private:
  void CreateControls0();
  // Sets NextIdx from the last row of the table; false when it cannot be read.
  bool ReadNextIdx();
  bool nextIdxKnown_ = false;

  void ButtonPlayAgain_Action();
  void ButtonNew_Action();
  void BevelButtonQuit_Action();
  bool LabelLexidash_MouseDown(int x, int y);
  void ButtonProfile_Action();
};
