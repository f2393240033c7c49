#pragma once
// What the two games share: their phases, the slide of the game button and
// the student's name in the intro, the name-and-score line, the floor at 0,
// the three result lines revealed one by one, the hand-over to the score
// window and the title label that quits. Each game keeps its own intro
// steps, word turns, keys and titles in its own window.
#include <cstdint>
#include <memory>

#include "platform/Controls.h"
#include "platform/Timer.h"
#include "platform/Window.h"

namespace Games {

// Control settings of the game windows, applied to a control just added.
// A label: Times New Roman, plain, one line, this text size (pixels),
// place, colour (0xRRGGBB), alignment code, visibility and text.
platform::Label* GameLabel(platform::Label* label, int textSize, int left, int top, int width,
                           int height, uint32_t color, int align, bool visible,
                           const platform::Text& text);
// A picture button: its backdrop, place and visibility.
platform::Canvas* GameCanvas(platform::Canvas* canvas, std::shared_ptr<platform::Picture> picture,
                             int left, int top, int width, int height, bool visible);
// A timer, stopped, with its period in ms.
platform::Timer* StoppedTimer(platform::Timer* timer, int periodMs);

// A game runs through its intro, its play and its results, in this order and
// once each: the end of the game can only happen once.
class Phases {
 public:
  enum class Phase { Intro, Play, Results };

  Phase Current() const { return phase_; }
  bool InIntro() const { return phase_ == Phase::Intro; }
  bool InPlay() const { return phase_ == Phase::Play; }
  bool InResults() const { return phase_ == Phase::Results; }

  // The play starts (from the intro only).
  void StartPlay() {
    if (phase_ == Phase::Intro) phase_ = Phase::Play;
  }
  // The game ends. False when it had already ended: the caller then does
  // nothing, so the end sequence runs once per game.
  bool EndOnce() {
    if (phase_ == Phase::Results) return false;
    phase_ = Phase::Results;
    return true;
  }

 private:
  Phase phase_ = Phase::Intro;
};

// Sets value to 0 when it is below 0.
void FloorAtZero(int32_t& value);

// Intro steps 23 to 38: the game button slides to the left edge and bounces
// back, the name pops up (with the pop sound at step 31) and slides into
// place at left 240. Returns whether `step` was one of these steps.
bool SlideButtonAndName(int step, platform::Canvas* button, platform::Label* name);

// The name label during play: the student's name, seven blanks, the score.
void WriteScoreLine(platform::Label* name);

// The three result lines of a game: the score, the time bonus, the total.
struct ResultLines {
  platform::Label* score;
  platform::Label* bonus;
  platform::Label* total;
};

// Points per countdown tick left at the end of a game.
constexpr int32_t kBonusPerTick = 50;

// Writes the result lines (still hidden) at left 40 from the running score
// and the ticks left, adds the bonus to the score and returns the total.
int32_t WriteResults(const ResultLines& lines, int32_t ticksLeft);

// One tick of the reveal: shows the next hidden result line; after the last
// one it stops `reveal` and arms `handOver` once. `goesFirst`, when given, is
// hidden as the first line shows.
void RevealNextResult(const ResultLines& lines, platform::Timer* reveal,
                      platform::Timer* handOver, platform::Label* goesFirst = nullptr);

// Opens the score window, which takes the finished game's score, and closes
// the game window.
void HandOverToScores(platform::Window* game);

// The title label's click: the click sound, then the program quits.
void QuitFromTitle();

}  // namespace Games
