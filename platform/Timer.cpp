/*
 * A timer arms itself on the shared Clock one period from now, and the clock calls Fire when it
 * falls due. Fire settles the mode and rearms a repeating timer before the observer and the action
 * run, so an action that stops or kills its own timer undoes that arming. Kill and the destructor
 * disarm, so the clock never calls a killed or destroyed timer.
 */
#include "platform/Timer.h"

#include "platform/Clock.h"
#include "platform/Dispatch.h"

namespace platform {

namespace {
std::function<void(const Timer&)>& ActionObserver() {
  static std::function<void(const Timer&)> observer;
  return observer;
}
}  // namespace

void Timer::SetActionObserver(std::function<void(const Timer&)> observer) {
  ActionObserver() = std::move(observer);
}

Timer::Timer(Window* owner, const Text& name, int periodMs)
    : Control(owner, name), period_(periodMs) {}

Timer::~Timer() { Clock::Instance().Disarm(this); }

void Timer::SetMode(int mode) {
  if (killed_) return;
  // Any other mode counts as 0.
  if (mode != 0 && mode != 1 && mode != 2) mode = 0;
  if (mode == mode_) {
    // A running timer keeps its period; a stopped one stays stopped. A mode
    // that is on but whose period is not waiting (cannot happen) rearms.
    if (mode != 0 && !Clock::Instance().IsArmed(this))
      Clock::Instance().Arm(this, Clock::Instance().Now() + period_);
    return;
  }
  mode_ = mode;
  if (mode_ == 0) {
    Clock::Instance().Disarm(this);
  } else {
    Clock::Instance().Arm(this, Clock::Instance().Now() + period_);
  }
}

void Timer::SetPeriod(int ms) {
  // A period below 1 ms becomes 1. The new period applies from the next arming, not to one already
  // waiting.
  period_ = ms < 1 ? 1 : ms;
}

void Timer::Fire() {
  if (killed_ || mode_ == 0) return;
  if (mode_ == 1) {
    mode_ = 0;
  } else {
    Clock::Instance().Arm(this, Clock::Instance().Now() + period_);
  }
  if (ActionObserver()) ActionObserver()(*this);
  if (Action) {
    std::string where = Name().toStdString() + "_Action";
    Guard(Action, where.c_str());
  }
}

void Timer::Kill() {
  killed_ = true;
  mode_ = 0;
  Clock::Instance().Disarm(this);
}

}  // namespace platform
