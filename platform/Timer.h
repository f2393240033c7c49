#pragma once
// A timer control. Created stopped with a period in ms. Mode 0 stops it,
// 1 fires once, 2 fires every period. The first firing is one period after
// the mode is switched on. A mode-1 timer reads 0 again before its action
// runs. Setting the mode a running timer already has changes nothing;
// switching between 1 and 2 restarts the period. A timer of a closed window
// never fires again.
#include <functional>

#include "platform/Control.h"

namespace platform {

class Timer : public Control {
 public:
  Timer(Window* owner, const Text& name, int periodMs = 1000);
  ~Timer() override;

  int Mode() const { return mode_; }
  void SetMode(int mode);
  int Period() const { return period_; }
  void SetPeriod(int ms);

  std::function<void()> Action;

  // Called by the clock when the timer falls due.
  void Fire();
  // Stops the timer for good (its window closed).
  void Kill();
  bool Killed() const { return killed_; }

  // Called with the timer before each action runs (tests watch which timers
  // run); an empty function watches nothing.
  static void SetActionObserver(std::function<void(const Timer&)> observer);

 private:
  int mode_ = 0;
  int period_ = 1000;
  bool killed_ = false;
};

}  // namespace platform
