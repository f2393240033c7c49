#pragma once
// The visual game: the window shows a written word and four pictures; the
// student clicks the picture that matches, may take wrong pictures away or
// hear the word for points, and plays against a countdown. The game runs in
// three phases: the intro (the slide, Ready, Set, Go) until the first word
// shows, the play until the game ends, then the results, after which the
// score window takes over and this window closes.
#include <cstdint>

#include "games/GameFamily.h"
#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/Window.h"

class VisualWindow : public platform::WindowClass<VisualWindow> {
 public:
  VisualWindow() = default;

  int32_t FinalScore = 0;
  // Countdown ticks left when the game ended; 50 points each.
  int32_t VBonusTime = 0;

  // Controls, in creation order.
  platform::Label* CorrectWord = nullptr;
  platform::Timer* NextTimer2 = nullptr;
  platform::Canvas* Picture1 = nullptr;
  platform::Canvas* Picture2 = nullptr;
  platform::Canvas* Picture3 = nullptr;
  platform::Canvas* Picture4 = nullptr;
  platform::Label* LabelStudentName = nullptr;
  platform::Label* LabelLexidash = nullptr;
  platform::Canvas* CanvasWordsVisual = nullptr;
  platform::Timer* RSGTimer2 = nullptr;
  platform::Timer* SayPictureTimer = nullptr;
  platform::Canvas* CanvasHelp = nullptr;
  platform::Timer* VisualTimer = nullptr;
  platform::Timer* VScoreTimer = nullptr;
  platform::Label* LabelVisualBonus = nullptr;
  platform::Label* LabelFinalVScore = nullptr;
  platform::Timer* VBonusTimer = nullptr;
  platform::Label* LabelVScore = nullptr;

  // Handlers.
  bool CorrectWord_MouseDown(platform::Label* label, int x, int y);
  void NextTimer2_Action(platform::Timer* timer);
  bool Picture1_MouseDown(platform::Canvas* canvas, int x, int y);
  bool Picture2_MouseDown(platform::Canvas* canvas, int x, int y);
  bool Picture3_MouseDown(platform::Canvas* canvas, int x, int y);
  bool Picture4_MouseDown(platform::Canvas* canvas, int x, int y);
  bool LabelLexidash_MouseDown(platform::Label* label, int x, int y);
  bool CanvasWordsVisual_MouseDown(platform::Canvas* canvas, int x, int y);
  void RSGTimer2_Action(platform::Timer* timer);
  void SayPictureTimer_Action(platform::Timer* timer);
  bool CanvasHelp_MouseDown(platform::Canvas* canvas, int x, int y);
  void VisualTimer_Action(platform::Timer* timer);
  void VScoreTimer_Action(platform::Timer* timer);
  void VBonusTimer_Action(platform::Timer* timer);

  // Methods.
  void SelectVisualWord();
  void ShufflePictures();
  void SelectVisualPictures();
  void AddVisualBonus();

  // Where the game is: intro, play or results.
  const Games::Phases& GamePhases() const { return phases_; }

 protected:
  void Layout() override;
  void CreateControls() override;
  void Event_Open() override;
  bool Event_KeyDown(const platform::Text& key) override;
  bool HandlesKeyDown() const override { return true; }

 private:
  void WrongPick(platform::Canvas* canvas);
  // Whether a word is on the screen now: from its word turn until the game
  // ends or Escape takes it away.
  bool WordOnShow() const { return phases_.InPlay() && wordOnShow_; }
  // A word on show that still takes an answer: help acts only then.
  bool WordOpen() const;
  Games::ResultLines Results() const { return {LabelVScore, LabelVisualBonus, LabelFinalVScore}; }
  void WriteRunningTitle();

  Games::Phases phases_;
  bool wordOnShow_ = false;
};
