/*
 * Shared helpers for the game windows: control setup for labels, picture canvases and stopped
 * timers, the intro slide, the score line and the end-of-game results. WriteResults fills the
 * three result lines and folds the time bonus into the module-wide StudentScore. RevealNextResult
 * then shows one line per tick of the reveal timer and finally arms the hand-over timer. In the
 * auditory window, that timer's action calls HandOverToScores.
 */
#include "games/GameFamily.h"

#include "app/LexidashModule.h"
#include "media/SoundCatalogue.h"
#include "platform/Application.h"
#include "platform/Color.h"
#include "scores/ScoreWindow.h"

namespace Games {

using LexidashModule::StudentName;
using LexidashModule::StudentScore;
using platform::Text;

platform::Label* GameLabel(platform::Label* label, int textSize, int left, int top, int width,
                           int height, uint32_t color, int align, bool visible, const Text& text) {
  label->SetTextSize(textSize);
  label->SetBounds(left, top, width, height);
  label->SetTextFont("Times New Roman");
  label->SetText(text);
  label->SetTextColor(platform::Color::Hex(color));
  label->SetTextAlign(align);
  label->SetVisible(visible);
  return label;
}

platform::Canvas* GameCanvas(platform::Canvas* canvas, std::shared_ptr<platform::Picture> picture,
                             int left, int top, int width, int height, bool visible) {
  canvas->SetBackdrop(std::move(picture));
  canvas->SetBounds(left, top, width, height);
  canvas->SetVisible(visible);
  return canvas;
}

platform::Timer* StoppedTimer(platform::Timer* timer, int periodMs) {
  timer->SetPeriod(periodMs);
  // Mode 0 is the value the callers use to stop a timer; they arm it later with mode 1 or 2.
  timer->SetMode(0);
  return timer;
}

void FloorAtZero(int32_t& value) {
  if (value < 0) value = 0;
}

bool SlideButtonAndName(int step, platform::Canvas* button, platform::Label* name) {
  static constexpr int kSlide[8] = {20, 15, 11, 8, 6, 4, 2, 1};
  static constexpr int kNameSettle[4] = {230, 245, 242, 240};
  // Step 23 reads kSlide[0] = 20 and step 30 reads kSlide[7] = 1, so the index stays within 0 to 7
  // only inside this range.
  if (step >= 23 && step <= 30) {
    button->SetLeft(kSlide[step - 23]);
  } else if (step == 31) {
    Sounds::Play(Sounds::Popp());
    button->SetLeft(25);
    name->SetVisible(true);
  } else if (step == 32) {
    button->SetLeft(30);
    name->SetLeft(500);
  } else if (step == 33) {
    button->SetLeft(25);
    name->SetLeft(350);
  } else if (step == 34) {
    button->SetLeft(23);
    name->SetLeft(275);
  } else if (step >= 35 && step <= 38) {
    name->SetLeft(kNameSettle[step - 35]);
  } else {
    return false;
  }
  return true;
}

void WriteScoreLine(platform::Label* name) {
  name->SetText(StudentName + "       " + Text::number(StudentScore));
}

int32_t WriteResults(const ResultLines& lines, int32_t ticksLeft) {
  // For example, 20 ticks left give a bonus of 1000; with a running score of 1250 the total is
  // 2250.
  const int32_t bonus = ticksLeft * kBonusPerTick;
  const int32_t total = StudentScore + bonus;
  lines.score->SetText("Score: " + Text::number(StudentScore));
  lines.score->SetLeft(40);
  lines.bonus->SetText("Time Bonus: " + Text::number(bonus));
  lines.bonus->SetLeft(40);
  lines.total->SetText("Final Score: " + Text::number(total));
  lines.total->SetLeft(40);
  // The score becomes the total, so a second call would add the bonus again; callers reach this
  // only after Phases::EndOnce succeeds.
  StudentScore = total;
  return total;
}

void RevealNextResult(const ResultLines& lines, platform::Timer* reveal,
                      platform::Timer* handOver, platform::Label* goesFirst) {
  // The lines' visibility is the only state, so the lines must start hidden; each call shows the
  // first line still hidden.
  if (!lines.score->Visible()) {
    if (goesFirst) goesFirst->SetVisible(false);
    lines.score->SetVisible(true);
  } else if (!lines.bonus->Visible()) {
    lines.bonus->SetVisible(true);
  } else {
    lines.total->SetVisible(true);
    // Stopping the reveal keeps this last branch from running again, so handOver is armed once.
    reveal->SetMode(0);
    handOver->SetMode(1);
  }
}

void HandOverToScores(platform::Window* game) {
  ScoreWindow::Instance()->SetVisible(true);
  game->Close();
}

void QuitFromTitle() {
  Sounds::Play(Sounds::Click());
  platform::Quit(0);
}

}  // namespace Games
