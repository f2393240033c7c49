/*
 * Runs the visual game from its timers. Event_Open picks a starting word slot RNum for the level
 * and starts RSGTimer2, whose steps slide in the button and name, say Ready, Set, Go and start
 * NextTimer2. Each NextTimer2 tick shows the word at slot RNum with its four pictures placed on
 * the grid. A click on Picture1, the right one, scores, moves RNum on and either schedules the
 * next word or ends the game. The countdown reaching zero, which Escape hastens, and the level's
 * end bound both lead to AddVisualBonus, which runs once and starts the results and then the
 * hand-over to the scores.
 */
#include "games/visual/VisualWindow.h"

#include "app/LexidashModule.h"
#include "app/MainMenuBar.h"
#include "games/visual/VisualPictures.h"
#include "media/PictureCatalogue.h"
#include "media/SoundCatalogue.h"
#include "platform/Color.h"
#include "platform/Keyboard.h"
#include "platform/Random.h"

using namespace LexidashModule;
using platform::Canvas;
using platform::Color;
using platform::Label;
using platform::Text;

namespace {

// The walk through a level's word slots: each right pick moves 7 slots on;
// past the wrap bound the slot comes back by the wrap amount, and the game
// ends when the words answered pass the end bound.
struct LevelRow {
  // The game ends once VisualCount, the right picks so far, exceeds this; with 36, the 37th right
  // pick ends it.
  int endBound;
  // Once a step takes RNum above this, RNum drops by wrapAmount before the next word; level 1 from
  // slot 1 goes 1, 8, 15, 22, 29, 36, then 43 becomes 7.
  int wrapBound;
  int wrapAmount;
};
// Row n - 1 serves level n, whose start slot Event_Open sets between 50 (n - 1) + 1 and 50 (n - 1)
// + 3; level 3 starts at 101 to 103 and wraps above 130 back by 30, so its words stay in slots 101
// to 130.
constexpr LevelRow kLevels[7] = {
    {36, 36, 36}, {36, 86, 36}, {30, 130, 30}, {30, 180, 30},
    {30, 230, 30}, {45, 295, 45}, {45, 345, 45},
};
// Added to RNum on each counted right pick.
constexpr int kWalkStep = 7;

// Levels outside 1 to 7 get nullptr; Picture1_MouseDown then neither ends the game nor schedules
// another word.
const LevelRow* LevelRowOf(int level) {
  return level >= 1 && level <= 7 ? &kLevels[level - 1] : nullptr;
}

// The picture grid: columns at left 400 and 615, rows at top 200 and 415.
constexpr int kColumnLefts[2] = {400, 615};
// Indexed by the column and row that ShufflePictures works out; they match the places
// CreateControls first gives the four pictures.
constexpr int kRowTops[2] = {200, 415};

// The last word slot the visual game reads.
constexpr int kLastSlot = 350;

}  // namespace

// ---- Construction -----------------------------------------------------------

void VisualWindow::Layout() {
  SetMenuBar(MainMenuBar::Instance());
  SetTitle("Lexidash - Visual Sight Words ");
  SetSize(1200, 900);
  SetBackColor(Color::Hex(0x060EFF));
  SetHasBackColor(true);
}

// Each helper adds a control through Add and hands it to a Games helper with its look; the timers
// are started later through SetMode by the game's own steps. Every MouseDown and Action lambda
// passes its own control to the named handler.
void VisualWindow::CreateControls() {
  auto label = [this](const Text& name, auto... look) {
    return Games::GameLabel(Add<Label>(name), look...);
  };
  auto canvas = [this](const Text& name, auto... look) {
    return Games::GameCanvas(Add<Canvas>(name), look...);
  };
  auto timer = [this](const Text& name, int period) {
    return Games::StoppedTimer(Add<platform::Timer>(name), period);
  };
  using platform::kAlignCenter;
  using platform::kAlignLeft;

  // CorrectWord shows the intro words, each presented word and Game Over; ShufflePictures moves it
  // beside the grid.
  CorrectWord = label("CorrectWord", 64, 20, 360, 325, 72, 0xFFEB06, kAlignCenter, false, "Correct");
  CorrectWord->MouseDown = [this](int x, int y) { return CorrectWord_MouseDown(CorrectWord, x, y); };

  NextTimer2 = timer("NextTimer2", 2000);
  NextTimer2->Action = [this] { NextTimer2_Action(NextTimer2); };

  // Each turn SelectVisualPictures replaces these backdrops with the row of the word, when it has
  // one, and ShufflePictures moves the canvases among these four places.
  Picture1 = canvas("Picture1", Pictures::Apple200(), 400, 200, 200, 200, false);
  Picture1->MouseDown = [this](int x, int y) { return Picture1_MouseDown(Picture1, x, y); };
  Picture2 = canvas("Picture2", Pictures::Banana200(), 615, 200, 200, 200, false);
  Picture2->MouseDown = [this](int x, int y) { return Picture2_MouseDown(Picture2, x, y); };
  Picture3 = canvas("Picture3", Pictures::Corn200(), 400, 415, 200, 200, false);
  Picture3->MouseDown = [this](int x, int y) { return Picture3_MouseDown(Picture3, x, y); };
  Picture4 = canvas("Picture4", Pictures::Egg200(), 615, 415, 200, 200, false);
  Picture4->MouseDown = [this](int x, int y) { return Picture4_MouseDown(Picture4, x, y); };

  LabelStudentName =
      label("LabelStudentName", 36, 225, 140, 350, 40, 0xFFE900, kAlignLeft, false, "Student Name");

  LabelLexidash = label("LabelLexidash", 80, 25, 25, 381, 84, 0xFFE505, kAlignLeft, true, "Lexidash");
  LabelLexidash->SetUnderline(true);
  LabelLexidash->MouseDown = [this](int x, int y) {
    return LabelLexidash_MouseDown(LabelLexidash, x, y);
  };

  CanvasWordsVisual = canvas("CanvasWordsVisual", Pictures::Button_Visual200(), 23, 120, 200, 80, true);
  CanvasWordsVisual->MouseDown = [this](int x, int y) {
    return CanvasWordsVisual_MouseDown(CanvasWordsVisual, x, y);
  };

  RSGTimer2 = timer("RSGTimer2", 85);
  RSGTimer2->Action = [this] { RSGTimer2_Action(RSGTimer2); };

  SayPictureTimer = timer("SayPictureTimer", 500);
  SayPictureTimer->Action = [this] { SayPictureTimer_Action(SayPictureTimer); };

  CanvasHelp = canvas("CanvasHelp", Pictures::Help75(), 450, 40, 75, 75, false);
  CanvasHelp->MouseDown = [this](int x, int y) { return CanvasHelp_MouseDown(CanvasHelp, x, y); };

  VisualTimer = timer("VisualTimer", 1000);
  VisualTimer->Action = [this] { VisualTimer_Action(VisualTimer); };

  VScoreTimer = timer("VScoreTimer", 3000);
  VScoreTimer->Action = [this] { VScoreTimer_Action(VScoreTimer); };

  LabelVisualBonus =
      label("LabelVisualBonus", 36, 50, 275, 300, 50, 0xFFE900, kAlignCenter, false, "Time Bonus");
  LabelFinalVScore =
      label("LabelFinalVScore", 36, 50, 320, 300, 50, 0xFFE900, kAlignCenter, false, "Final VScore");

  VBonusTimer = timer("VBonusTimer", 3000);
  VBonusTimer->Action = [this] { VBonusTimer_Action(VBonusTimer); };

  LabelVScore = label("LabelVScore", 36, 50, 230, 300, 50, 0xFFE900, kAlignCenter, false, "VScore");
}

// ---- Start and intro ----------------------------------------------------------

void VisualWindow::Event_Open() {
  // Sets up a new game: 120 countdown ticks, no intro steps or right picks yet, and the intro
  // timer started.
  LabelStudentName->SetText(StudentName);
  LoadVisualWords();
  TimeRemaining = 120;
  RSGNum = 0;
  VisualCount = 0;
  RSGTimer2->SetMode(2);
  if (GameLevel >= 1 && GameLevel <= 7) {
    // The level's first slot; level 2 gives 51, so the first word comes from a slot between 51 and
    // 53. Outside levels 1 to 7 RNum keeps its earlier value.
    const int first = 50 * (GameLevel - 1) + 1;
    RNum = platform::RandomInRange(first, first + 2);
  }
}

// Counts intro steps; while SlideButtonAndName returns true the step ends there, and the rest act
// only at steps 50, 70, 77 and 90.
void VisualWindow::RSGTimer2_Action(platform::Timer*) {
  RSGNum += 1;
  const int step = RSGNum;
  if (Games::SlideButtonAndName(step, CanvasWordsVisual, LabelStudentName)) return;
  if (step == 50) {
    Sounds::Play(Sounds::Ready());
    CorrectWord->SetText("Ready");
    CorrectWord->SetVisible(true);
  } else if (step == 70) {
    Sounds::Play(Sounds::Set());
    CorrectWord->SetText("Set");
  } else if (step == 77) {
    // NextTimer2 starts before Go, so the first word turn comes one NextTimer2 period after this
    // step.
    NextTimer2->SetMode(1);
  } else if (step == 90) {
    Sounds::Play(Sounds::Go1());
    CorrectWord->SetText("Go");
    // The intro timer stops here; play begins with the first word turn, not with Go.
    RSGTimer2->SetMode(0);
  }
}

bool VisualWindow::LabelLexidash_MouseDown(Label*, int, int) {
  Games::QuitFromTitle();
  return false;
}

// ---- Word turns -----------------------------------------------------------------

void VisualWindow::NextTimer2_Action(platform::Timer*) {
  // Plays at every tick, whether or not a word comes.
  Sounds::Play(Sounds::SofterClick());
  // No word comes once the time is up or the game has ended.
  if (TimeRemaining > 0 && !phases_.InResults()) {
    // The countdown is set running at each word turn, not only the first.
    VisualTimer->SetMode(2);
    // SelectVisualWord must run first: the picture lookup reads the ThisWord it sets.
    SelectVisualWord();
    SelectVisualPictures();
    ShufflePictures();
    CanvasHelp->SetVisible(true);
    for (Canvas* c : {Picture1, Picture2, Picture3, Picture4}) c->SetVisible(true);
    // From this first turn on, answers, help and Escape are taken.
    phases_.StartPlay();
    wordOnShow_ = true;
  }
  // Reopens answering even when no word came: Picture1 counts a pick, and WordOpen lets help act,
  // only while this is 0.
  SelectionStatus = 0;
}

void VisualWindow::SelectVisualWord() {
  // Outside slots 1 to 350 nothing changes, so ThisWord and the label keep the previous word.
  if (RNum < 1 || RNum > kLastSlot) return;
  ThisWord = W[RNum];
  CorrectWord->SetText(W[RNum]);
}

void VisualWindow::SelectVisualPictures() {
  const VisualPictures::Row* row = VisualPictures::RowOf(ThisWord);
  // A word without a row keeps whatever pictures the canvases last showed.
  if (!row) return;
  Canvas* const canvases[4] = {Picture1, Picture2, Picture3, Picture4};
  // pictures[0] goes to Picture1, the right answer.
  for (int i = 0; i < 4; ++i) canvases[i]->SetBackdrop(row->pictures[i]());
}

// Arrangement n puts Picture1 on grid place n (1 top left, 2 top right,
// 3 bottom left, 4 bottom right), Picture2 beside it in the same row,
// Picture3 in the same column and Picture4 diagonally opposite.
void VisualWindow::ShufflePictures() {
  RNum2 = platform::RandomInRange(1, 4);
  // RNum2 3 gives column 0 and row 1: Picture1 bottom left at (400, 415), Picture2 bottom right,
  // Picture3 top left, Picture4 top right.
  const int column = (RNum2 - 1) % 2;
  const int row = (RNum2 - 1) / 2;
  struct Place {
    Canvas* canvas;
    int column;
    int row;
  };
  const Place places[4] = {{Picture1, column, row},
                           {Picture2, 1 - column, row},
                           {Picture3, column, 1 - row},
                           {Picture4, 1 - column, 1 - row}};
  for (const Place& p : places) p.canvas->SetTop(kRowTops[p.row]);
  for (const Place& p : places) p.canvas->SetLeft(kColumnLefts[p.column]);
  // The word label is placed to the left of the grid for the turn.
  CorrectWord->SetVisible(true);
  CorrectWord->SetLeft(100);
  CorrectWord->SetTop(360);
}

// ---- Answers --------------------------------------------------------------------

bool VisualWindow::Picture1_MouseDown(Canvas*, int, int) {
  // Answers count only in play, so clicks during the intro or the results do nothing.
  if (!phases_.InPlay()) return false;
  Sounds::Play(Sounds::Chimes());
  // Only the first right pick of a turn scores; NextTimer2_Action sets the status back to 0.
  if (SelectionStatus == 0) {
    SelectionStatus = 1;
    VisualCount += 1;
    for (Canvas* c : {Picture2, Picture3, Picture4}) c->SetVisible(false);
    // A right pick also earns one countdown tick.
    TimeRemaining += 1;
    RNum += kWalkStep;
    // Ten points per character of the shown word: "apple" gives 50.
    StudentScore += 10 * int32_t(CorrectWord->GetText().size());
    Games::WriteScoreLine(LabelStudentName);
    // The word is spoken when SayPictureTimer fires.
    SayPictureTimer->SetMode(1);
  }
  // The end or wrap check below runs on every Picture1 click in play, after the counting above.
  const LevelRow* level = LevelRowOf(GameLevel);
  if (!level) return false;
  // Past the end bound the results start; otherwise the slot wraps if needed and the next word
  // turn is scheduled.
  if (VisualCount > level->endBound) {
    AddVisualBonus();
  } else {
    // Level 2: slot 86 stepped to 93 exceeds 86 and returns to 57.
    if (RNum > level->wrapBound) RNum -= level->wrapAmount;
    NextTimer2->SetMode(1);
  }
  return false;
}

// A wrong picture leaves the grid, costs 10 points (never below zero), counts as one help use and
// brings back the help button.
void VisualWindow::WrongPick(Canvas* canvas) {
  if (!phases_.InPlay()) return;
  Sounds::Play(Sounds::Click());
  canvas->SetVisible(false);
  StudentScore -= 10;
  Games::FloorAtZero(StudentScore);
  Games::WriteScoreLine(LabelStudentName);
  VHelpNum += 1;
  CanvasHelp->SetVisible(true);
}

bool VisualWindow::Picture2_MouseDown(Canvas* canvas, int, int) {
  WrongPick(canvas);
  return false;
}

bool VisualWindow::Picture3_MouseDown(Canvas* canvas, int, int) {
  WrongPick(canvas);
  return false;
}

bool VisualWindow::Picture4_MouseDown(Canvas* canvas, int, int) {
  WrongPick(canvas);
  return false;
}

bool VisualWindow::CorrectWord_MouseDown(Label*, int, int) {
  // The word itself takes no answer; in play the click is only acknowledged.
  if (phases_.InPlay()) Sounds::Play(Sounds::Click());
  return false;
}

// Started by a right pick and by the replay.
void VisualWindow::SayPictureTimer_Action(platform::Timer*) { SayThisWord(); }

// ---- Help and keys --------------------------------------------------------------

bool VisualWindow::WordOpen() const { return WordOnShow() && SelectionStatus == 0; }

// Removes the first still-visible wrong picture in the order Picture2, Picture3, Picture4 for 10
// points; VHelpNum rises even when none is left. Three clicks remove all three for 30 and hide the
// button, since Picture4 is chosen only when the other two are gone.
bool VisualWindow::CanvasHelp_MouseDown(Canvas*, int, int) {
  if (!WordOpen()) return false;
  Sounds::Play(Sounds::Click());
  VHelpNum += 1;
  for (Canvas* c : {Picture2, Picture3, Picture4}) {
    if (!c->Visible()) continue;
    c->SetVisible(false);
    StudentScore -= 10;
    Games::FloorAtZero(StudentScore);
    Games::WriteScoreLine(LabelStudentName);
    CanvasHelp->SetVisible(c != Picture4);
    break;
  }
  return false;
}

// The replay: the word is spoken again, for 100 points. Only a word on show
// can be heard again; otherwise the click is only acknowledged.
bool VisualWindow::CanvasWordsVisual_MouseDown(Canvas*, int, int) {
  Sounds::Play(Sounds::Click());
  // WordOnShow, not WordOpen: the word can be heard again after a right pick, until the game ends.
  if (!WordOnShow()) return false;
  StudentScore -= 100;
  Games::FloorAtZero(StudentScore);
  Games::WriteScoreLine(LabelStudentName);
  // A replay weighs as three help uses.
  VHelpNum += 3;
  CanvasHelp->SetVisible(true);
  SayPictureTimer->SetMode(1);
  return false;
}

bool VisualWindow::Event_KeyDown(const Text&) {
  using platform::Keyboard::AsyncKeyDown;
  namespace Key = platform::Key;
  // Every key held now counts, whichever key raised the event.
  if (AsyncKeyDown(Key::H) && WordOpen()) {
    Sounds::Play(Sounds::Click());
    // H costs 10 points per letter of ThisWord ("banana" costs 60) and does not add to VHelpNum.
    StudentScore -= 10 * int32_t(ThisWord.size());
    Games::FloorAtZero(StudentScore);
    Games::WriteScoreLine(LabelStudentName);
    // The first visible wrong picture is hidden; with none left the help button is hidden instead,
    // so after Picture4 goes the button stays until the next H.
    Canvas* hidden = nullptr;
    for (Canvas* c : {Picture2, Picture3, Picture4}) {
      if (c->Visible()) {
        hidden = c;
        break;
      }
    }
    (hidden ? hidden : CanvasHelp)->SetVisible(false);
  }
  // Escape ends the word turn and leaves one countdown tick, so the next VisualTimer tick ends the
  // game through AddVisualBonus.
  if (AsyncKeyDown(Key::Escape) && phases_.InPlay()) {
    Sounds::Play(Sounds::Click());
    CorrectWord->SetText("Game Over");
    for (Canvas* c : {Picture1, Picture2, Picture3, Picture4}) c->SetVisible(false);
    // No further word turn comes.
    NextTimer2->SetMode(0);
    TimeRemaining = 1;
    wordOnShow_ = false;
  }
  // The key is reported handled whatever it was.
  return true;
}

// ---- Countdown, end and results -------------------------------------------------

void VisualWindow::VisualTimer_Action(platform::Timer*) {
  TimeRemaining -= 1;
  // At zero the time is clamped, the final count goes in the title and the results start.
  if (TimeRemaining < 1) {
    TimeRemaining = 0;
    VisualTimer->SetMode(0);
    SetTitle("Lexidash Visual       Words Completed: " + Text::number(VisualCount));
    CorrectWord->SetText("Game Over");
    CorrectWord->SetVisible(true);
    for (Canvas* c : {Picture1, Picture2, Picture3, Picture4, CanvasHelp}) c->SetVisible(false);
    AddVisualBonus();
  } else {
    WriteRunningTitle();
  }
}

void VisualWindow::WriteRunningTitle() {
  SetTitle("Time Remaining: " + Text::number(TimeRemaining) + "       Words Completed: " +
           Text::number(VisualCount) + "       Help: " + Text::number(VHelpNum));
}

void VisualWindow::AddVisualBonus() {
  // EndOnce lets only the first ending through; a countdown tick or Picture1 click after the end
  // does nothing more here.
  if (!phases_.EndOnce()) return;
  wordOnShow_ = false;
  // Stopping the countdown keeps TimeRemaining as the bonus when the end bound ends the game
  // early.
  VisualTimer->SetMode(0);
  VBonusTime = TimeRemaining;
  Picture1->SetVisible(false);
  CanvasHelp->SetVisible(false);
  CorrectWord->SetText("Game Over");
  LabelStudentName->SetText(StudentName);
  CorrectWord->SetVisible(true);
  // The result lines get the time bonus; VBonusTimer's steps then go through RevealNextResult,
  // which is handed VScoreTimer for the hand-over.
  Games::WriteResults(Results(), VBonusTime);
  VBonusTimer->SetMode(2);
}

void VisualWindow::VBonusTimer_Action(platform::Timer*) {
  Games::RevealNextResult(Results(), VBonusTimer, VScoreTimer, CorrectWord);
}

void VisualWindow::VScoreTimer_Action(platform::Timer*) { Games::HandOverToScores(this); }
