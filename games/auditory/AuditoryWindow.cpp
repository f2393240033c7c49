#include "games/auditory/AuditoryWindow.h"

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "games/GameFamily.h"
#include "games/auditory/AuditoryChoices.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Color.h"
#include "platform/Keyboard.h"
#include "platform/Random.h"

using namespace LexidashModule;
using platform::Color;
using platform::Text;

namespace {

// The four answer rows, top to bottom.
constexpr int kRowTops[4] = {240, 300, 360, 420};

// The top of the row that lies `offset` rows below `row` (1 to 4), counted
// round from the bottom row to the top row.
int RowTop(int row, int offset) { return kRowTops[(row - 1 + offset) % 4]; }

// The last word number that level L (1 to 7) plays: 45, 95, ..., 345; 0 for
// any other level, which keeps to no block.
int LastWordOfLevel(int level) { return level >= 1 && level <= 7 ? 50 * level - 5 : 0; }

// Brings the word number back into the first 45 slots of the level's block.
void WrapWordNumber() {
  int last = LastWordOfLevel(GameLevel);
  if (last != 0 && RNum > last) RNum -= 45;
}

}  // namespace

// ---- Construction -----------------------------------------------------------

void AuditoryWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash - Auditory Sight Words");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060eff));
  SetHasBackColor(true);
}

void AuditoryWindow::CreateControls() { CreateControls0(); }

void AuditoryWindow::CreateControls0() {
  using platform::Canvas;
  using platform::Label;
  auto label = [this](const Text& name, auto... look) {
    return Games::GameLabel(Add<Label>(name), look...);
  };
  auto timer = [this](const Text& name, int period) {
    return Games::StoppedTimer(Add<platform::Timer>(name), period);
  };

  LabelStudentName =
      label("LabelStudentName", 36, 225, 140, 375, 40, 0xfff206, 0, false, "Student Name");

  CorrectWord = label("CorrectWord", 30, 40, 240, 250, 35, 0xffe80b, 1, false, "Correct Word ");
  CorrectWord->MouseDown = [this](int x, int y) { return CorrectWord_MouseDown(CorrectWord, x, y); };

  WrongWord1 = label("WrongWord1", 30, 40, 300, 250, 35, 0xffe80b, 1, false, "Wrong Word 1");
  WrongWord1->MouseDown = [this](int x, int y) { return WrongWord1_MouseDown(WrongWord1, x, y); };

  WrongWord2 = label("WrongWord2", 30, 40, 360, 250, 35, 0xffe80b, 1, false, "Wrong Word 2");
  WrongWord2->MouseDown = [this](int x, int y) { return WrongWord2_MouseDown(WrongWord2, x, y); };

  WrongWord3 = label("WrongWord3", 30, 40, 420, 250, 35, 0xffe80b, 1, false, "Wrong Word 3");
  WrongWord3->MouseDown = [this](int x, int y) { return WrongWord3_MouseDown(WrongWord3, x, y); };

  NextTimer = timer("NextTimer", 800);
  NextTimer->Action = [this] { NextTimer_Action(NextTimer); };

  LabelLexidash = label("LabelLexidash", 80, 25, 25, 381, 84, 0xffe505, 0, true, "Lexidash");
  LabelLexidash->SetUnderline(true);
  LabelLexidash->MouseDown = [this](int x, int y) {
    return LabelLexidash_MouseDown(LabelLexidash, x, y);
  };

  CanvasWordsAuditory = Games::GameCanvas(Add<Canvas>("CanvasWordsAuditory"),
                                         Pictures::Button_Auditory200(), 25, 120, 200, 80, true);
  CanvasWordsAuditory->MouseDown = [this](int x, int y) {
    return CanvasWordsAuditory_MouseDown(CanvasWordsAuditory, x, y);
  };

  RSGTimer = timer("RSGTimer", 80);
  RSGTimer->Action = [this] { RSGTimer_Action(RSGTimer); };

  AuditoryTimer = timer("AuditoryTimer", 1100);
  AuditoryTimer->Action = [this] { AuditoryTimer_Action(AuditoryTimer); };

  LabelRNum = label("LabelRNum", 24, 1039, 65, 75, 24, 0xfff206, 0, false, "RNum");

  CanvasHelp = Games::GameCanvas(Add<Canvas>("CanvasHelp"), Pictures::Help75(), 450, 40, 75, 75, false);
  CanvasHelp->MouseDown = [this](int x, int y) { return CanvasHelp_MouseDown(CanvasHelp, x, y); };

  AScoreTimer = timer("AScoreTimer", 3000);
  AScoreTimer->Action = [this] { AScoreTimer_Action(AScoreTimer); };

  HelpTimer = timer("HelpTimer", 500);
  HelpTimer->Action = [this] { HelpTimer_Action(HelpTimer); };

  HelpLetter = label("HelpLetter", 64, 350, 300, 75, 75, 0xffe80b, 1, false, "a");
  HelpLetter->MouseDown = [this](int x, int y) { return HelpLetter_MouseDown(HelpLetter, x, y); };

  LabelAuditoryBonus = label("LabelAuditoryBonus", 30, 600, 380, 250, 40, 0xffe900, 1, false,
                             "Time Bonus: 1000");

  LabelFinalAScore = label("LabelFinalAScore", 30, 600, 420, 250, 40, 0xffe900, 1, false,
                           "Final Score: 2250");

  ABonusTimer = timer("ABonusTimer", 3000);
  ABonusTimer->Action = [this] { ABonusTimer_Action(ABonusTimer); };

  LabelAScore = label("LabelAScore", 30, 600, 335, 250, 40, 0xffe900, 1, false, "Score: 1250");
}

// ---- Start, intro, countdown and results -------------------------------------

void AuditoryWindow::Event_Open() {
  LabelStudentName->SetText(StudentName);
  AuditoryCount = 0;
  StudentScore = 0;
  FinalAScore = 0;
  TimeRemaining = 120;
  LoadAuditoryWords();
  RSGNum = 0;
  RSGTimer->SetMode(2);
  if (GameLevel >= 1 && GameLevel <= 7) {
    int first = 50 * (GameLevel - 1) + 1;
    RNum = platform::RandomInRange(first, first + 6);
  }
}

void AuditoryWindow::RSGTimer_Action(platform::Timer*) {
  RSGNum += 1;
  const int step = RSGNum;
  if (Games::SlideButtonAndName(step, CanvasWordsAuditory, LabelStudentName)) return;
  if (step == 1) {
    SelectNextWord();
  } else if (step == 50) {
    Sounds::Play(Sounds::Ready());
    CorrectWord->SetText("Ready...");
  } else if (step == 70) {
    Sounds::Play(Sounds::Set());
    CorrectWord->SetText("Set...");
  } else if (step == 90) {
    Sounds::Play(Sounds::Go1());
    CorrectWord->SetText("Go!");
  } else if (step == 91) {
    AuditoryTimer->SetMode(2);
    RSGTimer->SetMode(0);
    NextTimer->SetMode(1);
    phases_.StartPlay();
  }
}

void AuditoryWindow::AuditoryTimer_Action(platform::Timer*) {
  TimeRemaining -= 1;
  if (TimeRemaining < 1) {
    TimeRemaining = 0;
    AuditoryTimer->SetMode(0);
    WrongWord1->SetVisible(false);
    WrongWord2->SetVisible(false);
    WrongWord3->SetVisible(false);
    HelpLetter->SetVisible(false);
    CanvasHelp->SetVisible(false);
    CorrectWord->SetText("Game Over");
    CorrectWord->SetTop(240);
    LabelStudentName->SetText(StudentName);
    CorrectWord->SetVisible(true);
    AddAuditoryBonus();
  } else {
    WriteTitleLine();
  }
}

void AuditoryWindow::ABonusTimer_Action(platform::Timer*) {
  Games::RevealNextResult({LabelAScore, LabelAuditoryBonus, LabelFinalAScore}, ABonusTimer,
                          AScoreTimer);
}

void AuditoryWindow::AScoreTimer_Action(platform::Timer*) { Games::HandOverToScores(this); }

bool AuditoryWindow::LabelLexidash_MouseDown(platform::Label*, int, int) {
  Games::QuitFromTitle();
  return false;
}

// ---- Word rounds ----------------------------------------------------------------

void AuditoryWindow::NextTimer_Action(platform::Timer*) {
  Sounds::Play(Sounds::SofterClick());
  WrapWordNumber();
  if (AuditoryCount < 47) {
    // No round starts once the game is over. The word answered last stays
    // answered then: only a new word takes an answer again, so no word can
    // score twice.
    if (TimeRemaining > 0 && phases_.InPlay()) {
      SelectionStatus = 0;
      StopHelp();
      SelectNextWord();
      ShuffleChoices();
      SayThisWord();
      CanvasHelp->SetVisible(true);
      wordPresented_ = true;
    }
  } else {
    WrongWord1->SetVisible(false);
    WrongWord2->SetVisible(false);
    WrongWord3->SetVisible(false);
    HelpLetter->SetVisible(false);
    CanvasHelp->SetVisible(false);
    CorrectWord->SetText("Game Over");
    CorrectWord->SetTop(240);
    LabelStudentName->SetText(StudentName);
    TimeRemaining = 0;
  }
}

void AuditoryWindow::ShuffleChoices() {
  RNum2 = platform::RandomInRange(1, 4);
  LabelRNum->SetText(Text::number(RNum));
  CorrectWord->SetTop(RowTop(RNum2, 0));
  WrongWord1->SetTop(RowTop(RNum2, 1));
  WrongWord2->SetTop(RowTop(RNum2, 2));
  WrongWord3->SetTop(RowTop(RNum2, 3));
  for (platform::Label* l : {CorrectWord, WrongWord1, WrongWord2, WrongWord3}) l->SetVisible(true);
  for (platform::Label* l : {CorrectWord, WrongWord1, WrongWord2, WrongWord3}) l->SetLeft(40);
}

void AuditoryWindow::SelectNextWord() {
  std::optional<AuditoryChoices::WrongSlots> row = AuditoryChoices::RowOf(RNum);
  if (!row) return;
  ThisWord = W[RNum];
  CorrectWord->SetText(W[RNum]);
  WrongWord1->SetText(W[row->wrong1]);
  WrongWord2->SetText(W[row->wrong2]);
  WrongWord3->SetText(W[row->wrong3]);
}

bool AuditoryWindow::CorrectWord_MouseDown(platform::Label*, int, int) {
  if (!phases_.InPlay()) return false;
  if (SelectionStatus == 0) CorrectSelection();
  return false;
}

// A click on one of the three wrong words: it goes, and the pick is scored.
void AuditoryWindow::WrongWordPicked(platform::Label* label) {
  if (!phases_.InPlay()) return;
  label->SetVisible(false);
  WrongSelection();
}

bool AuditoryWindow::WrongWord1_MouseDown(platform::Label* label, int, int) {
  WrongWordPicked(label);
  return false;
}

bool AuditoryWindow::WrongWord2_MouseDown(platform::Label* label, int, int) {
  WrongWordPicked(label);
  return false;
}

bool AuditoryWindow::WrongWord3_MouseDown(platform::Label* label, int, int) {
  WrongWordPicked(label);
  return false;
}

bool AuditoryWindow::CanvasWordsAuditory_MouseDown(platform::Canvas*, int, int) {
  Sounds::Play(Sounds::SofterClick());
  SayThisWord();
  return false;
}

bool AuditoryWindow::Event_KeyDown(const Text&) {
  using platform::Keyboard::AsyncKeyDown;
  namespace Key = platform::Key;
  // Every key held now counts, whichever key raised the event. An answer can
  // end the game, so each test looks at the phase again.
  static constexpr int kRowKeys[4] = {Key::Keypad1, Key::Keypad2, Key::Keypad3, Key::Keypad4};
  for (int row = 1; row <= 4; ++row) {
    if (WordOnShow() && AsyncKeyDown(kRowKeys[row - 1])) AnswerRow(row);
  }
  if (WordOnShow() && AsyncKeyDown(Key::H) && SelectionStatus == 0) {
    HelpRequest();
  }
  if (phases_.InPlay() && AsyncKeyDown(Key::Escape)) {
    Sounds::Play(Sounds::Click());
    CorrectWord->SetVisible(false);
    WrongWord1->SetVisible(false);
    WrongWord2->SetVisible(false);
    WrongWord3->SetVisible(false);
    StopHelp();
    // Escape only ever shortens the game: pressed again it must not hold
    // the time at 2.
    if (TimeRemaining > 2) TimeRemaining = 2;
  }
  return true;
}

// The keypad, H and the help button act on the word on show: none before the
// first word, none once Escape has taken the words away.
bool AuditoryWindow::WordOnShow() const {
  return phases_.InPlay() && wordPresented_ && CorrectWord->Visible();
}

// A keypad answer for row 1 to 4 (from the top). While the word is open a
// wrong row costs on every press, also when its label is already hidden; once
// the word is answered every row's key only clicks, so nothing is charged for
// it.
void AuditoryWindow::AnswerRow(int row) {
  const int correctRow = RNum2;
  if (correctRow < 1 || correctRow > 4) return;
  if (SelectionStatus != 0) {
    Sounds::Play(Sounds::Click());
    return;
  }
  if (row == correctRow) {
    SelectionStatus = 1;
    CorrectSelection();
    return;
  }
  platform::Label* wrong[3] = {WrongWord1, WrongWord2, WrongWord3};
  const int k = ((row - correctRow) % 4 + 4) % 4;
  wrong[k - 1]->SetVisible(false);
  WrongSelection();
}

// ---- Scoring and the end of the game ----------------------------------------

void AuditoryWindow::CorrectSelection() {
  Sounds::Play(Sounds::Chimes());
  SelectionStatus = 1;
  AuditoryCount += 1;
  WriteTitleLine();
  WrongWord1->SetVisible(false);
  WrongWord2->SetVisible(false);
  WrongWord3->SetVisible(false);
  StopHelp();
  TimeRemaining += 1;
  RNum += 7;
  StudentScore += 10 * int32_t(CorrectWord->GetText().size());
  WriteScoreLine();
  // A level outside 1 to 7 keeps to no block: its game has neither a 45-word
  // end nor a next word; the countdown ends it.
  if (LastWordOfLevel(GameLevel) == 0) return;
  if (AuditoryCount > 44) {
    CanvasHelp->SetVisible(false);
    AddAuditoryBonus();
  } else {
    WrapWordNumber();
    NextTimer->SetMode(1);
  }
}

void AuditoryWindow::WrongSelection() {
  Sounds::Play(Sounds::Click());
  StudentScore -= 10;
  TimeRemaining -= 1;
  Games::FloorAtZero(TimeRemaining);
  Games::FloorAtZero(StudentScore);
  WriteScoreLine();
}

void AuditoryWindow::AddAuditoryBonus() {
  // The game ends once; from here on nothing changes the score.
  if (!phases_.EndOnce()) return;
  StopHelp();
  AuditoryTimer->SetMode(0);
  ABonusTime = TimeRemaining;
  CorrectWord->SetText("Game Over");
  CorrectWord->SetTop(240);
  CorrectWord->SetVisible(true);
  LabelStudentName->SetText(StudentName);
  FinalAScore =
      Games::WriteResults({LabelAScore, LabelAuditoryBonus, LabelFinalAScore}, ABonusTime);
  ABonusTimer->SetMode(2);
}

// ---- Help -----------------------------------------------------------------------

bool AuditoryWindow::CanvasHelp_MouseDown(platform::Canvas*, int, int) {
  if (WordOnShow() && SelectionStatus == 0) HelpRequest();
  return false;
}

// Charges the help at once, then speaks the word, the prompt and its first
// letter on the help timer's steps.
void AuditoryWindow::HelpRequest() {
  Sounds::Play(Sounds::Click());
  CanvasHelp->SetVisible(false);
  HTNum = 0;
  // Stopped first, so that a request while the sequence runs starts it from
  // its first step, one period from now, not on the old rhythm.
  HelpTimer->SetMode(0);
  HelpTimer->SetMode(2);
  StudentScore -= 10 * int32_t(ThisWord.size());
  Games::FloorAtZero(StudentScore);
  WriteScoreLine();
}

void AuditoryWindow::HelpTimer_Action(platform::Timer*) {
  HTNum += 1;
  if (HTNum == 1) {
    SayThisWord();
  } else if (HTNum == 3) {
    Sounds::Play(Sounds::StartsWithLetter());
  } else if (HTNum == 6) {
    SayFirstLetter();
    HelpLetter->SetText(FirstLetter);
    HelpLetter->SetVisible(true);
    HelpTimer->SetMode(0);
    HTNum = 0;
  }
}

// The help letter answers the word: its points come back, the walk moves on
// by 3, and the word does not count towards the game's words.
bool AuditoryWindow::HelpLetter_MouseDown(platform::Label*, int, int) {
  if (!phases_.InPlay()) return false;
  if (SelectionStatus != 0) return false;
  Sounds::Play(Sounds::Chimes());
  SelectionStatus = 1;
  WrongWord1->SetVisible(false);
  WrongWord2->SetVisible(false);
  WrongWord3->SetVisible(false);
  StopHelp();
  RNum += 3;
  LabelRNum->SetText(Text::number(RNum));
  StudentScore += 10 * int32_t(CorrectWord->GetText().size());
  WriteScoreLine();
  NextTimer->SetMode(1);
  return false;
}

// Ends a help sequence that is under way, so that it never speaks or shows
// the letter of another word than the one it was asked for.
void AuditoryWindow::StopHelp() {
  HelpTimer->SetMode(0);
  HTNum = 0;
  HelpLetter->SetVisible(false);
}

// ---- Lines of text ------------------------------------------------------------

void AuditoryWindow::WriteScoreLine() { Games::WriteScoreLine(LabelStudentName); }

void AuditoryWindow::WriteTitleLine() {
  SetTitle("Time Remaining: " + Text::number(TimeRemaining) +
           "            Auditory Words Completed: " + Text::number(AuditoryCount));
}
