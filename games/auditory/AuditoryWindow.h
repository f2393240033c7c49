#pragma once
// The auditory game: the window speaks a word and shows four written words;
// the student picks the spoken one by mouse or keypad 1 to 4, may ask for
// help (the first letter), and plays against a countdown. The game runs in
// three phases: the intro (Ready, Set, Go), the play, and the results, after
// which the score window takes over and this window closes.
#include <cstdint>

#include "games/GameFamily.h"
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class AuditoryWindow : public platform::WindowClass<AuditoryWindow> {
 public:
  AuditoryWindow() = default;

  int32_t CurrentLevel = 1;
  // Countdown ticks left when the game ended; 50 points each.
  int32_t ABonusTime = 0;
  // The score with the time bonus added.
  int32_t FinalAScore = 0;

  // Controls, in creation order.
  platform::Label* LabelStudentName = nullptr;
  platform::Label* CorrectWord = nullptr;
  platform::Label* WrongWord1 = nullptr;
  platform::Label* WrongWord2 = nullptr;
  platform::Label* WrongWord3 = nullptr;
  platform::Timer* NextTimer = nullptr;
  platform::Label* LabelLexidash = nullptr;
  platform::Canvas* CanvasWordsAuditory = nullptr;
  platform::Timer* RSGTimer = nullptr;
  platform::Timer* AuditoryTimer = nullptr;
  platform::Label* LabelRNum = nullptr;
  platform::Canvas* CanvasHelp = nullptr;
  platform::Timer* AScoreTimer = nullptr;
  platform::Timer* HelpTimer = nullptr;
  platform::Label* HelpLetter = nullptr;
  platform::Label* LabelAuditoryBonus = nullptr;
  platform::Label* LabelFinalAScore = nullptr;
  platform::Timer* ABonusTimer = nullptr;
  platform::Label* LabelAScore = nullptr;

  // Handlers.
  bool CorrectWord_MouseDown(platform::Label* label, int x, int y);
  bool WrongWord1_MouseDown(platform::Label* label, int x, int y);
  bool WrongWord2_MouseDown(platform::Label* label, int x, int y);
  bool WrongWord3_MouseDown(platform::Label* label, int x, int y);
  void WrongWordPicked(platform::Label* label);
  void NextTimer_Action(platform::Timer* timer);
  bool LabelLexidash_MouseDown(platform::Label* label, int x, int y);
  bool CanvasWordsAuditory_MouseDown(platform::Canvas* canvas, int x, int y);
  void RSGTimer_Action(platform::Timer* timer);
  void AuditoryTimer_Action(platform::Timer* timer);
  bool CanvasHelp_MouseDown(platform::Canvas* canvas, int x, int y);
  void AScoreTimer_Action(platform::Timer* timer);
  void HelpTimer_Action(platform::Timer* timer);
  bool HelpLetter_MouseDown(platform::Label* label, int x, int y);
  void ABonusTimer_Action(platform::Timer* timer);

  // Methods.
  void ShuffleChoices();
  void SelectNextWord();
  void CorrectSelection();
  void WrongSelection();
  void AddAuditoryBonus();

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool Event_KeyDown(const platform::Text& key) override;
  bool HandlesKeyDown() const override { return true; }

 private:
  void CreateControls0();
  void AnswerRow(int row);
  bool WordOnShow() const;
  void HelpRequest();
  void StopHelp();
  void WriteScoreLine();
  void WriteTitleLine();

  // Intro until its last step, play until the game ends, then the results.
  // Answers, help and the game keys act only during the play.
  Games::Phases phases_;
  // Whether this game has presented a word yet; until then the rows hold
  // nothing to answer.
  bool wordPresented_ = false;
};
