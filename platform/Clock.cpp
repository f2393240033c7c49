/*
 * One process-wide clock keeps every armed timer in a queue ordered by due time, then by arm
 * sequence. byTimer_ mirrors queue_ so a timer can be found and removed by pointer, and the two
 * maps always change together. In real mode, Now is a shared elapsed timer plus an offset, and one
 * single-shot precise QTimer is re-armed for the earliest entry after each Arm and each wake-up.
 * In manual mode nothing fires until Advance runs FireDue up to the new time.
 */
#include "platform/Clock.h"

#include <QElapsedTimer>
#include <QTimer>

#include "platform/Timer.h"

namespace platform {

namespace {
// The elapsed timer starts on its first use and is shared by every caller, so real time counts
// from that first call.
QElapsedTimer& Elapsed() {
  static QElapsedTimer t;
  if (!t.isValid()) t.start();
  return t;
}
}  // namespace

Clock::Clock() { Elapsed(); }

Clock& Clock::Instance() {
  static Clock clock;
  return clock;
}

void Clock::UseManualClock() {
  Clock& c = Instance();
  c.manual_ = true;
  if (c.wake_) c.wake_->stop();
}

void Clock::UseRealClock() {
  Clock& c = Instance();
  c.manual_ = false;
  // The offset makes real time continue from the manual time: manualNow_ 5000 with elapsed 1200
  // gives offset 3800, so Now reads 5000 right after the switch.
  c.realOffset_ = c.manualNow_ - Elapsed().elapsed();
  c.Reschedule();
}

bool Clock::IsManual() { return Instance().manual_; }

int64_t Clock::Now() const {
  if (manual_) return manualNow_;
  return Elapsed().elapsed() + realOffset_;
}

void Clock::Advance(int64_t ms) {
  if (!manual_) return;
  // Each timer fires at its own due time; the clock then ends where asked.
  const int64_t until = manualNow_ + ms;
  // Timers fire before manualNow_ takes its final value, so each one sees Now equal to its own due
  // time.
  FireDue(until);
  manualNow_ = until;
}

void Clock::FireDue(int64_t upTo) {
  // Fire one timer at a time: an action may arm, disarm or destroy timers.
  while (!queue_.empty()) {
    auto it = queue_.begin();
    int64_t due = it->first.first;
    if (due > upTo) break;
    Timer* t = it->second;
    // Both entries are removed before Fire, so an action that re-arms this timer adds a fresh
    // entry that is kept.
    byTimer_.erase(t);
    queue_.erase(it);
    // Time only moves forward: a timer armed for a moment already passed fires without setting the
    // clock back.
    if (manual_ && due > manualNow_) manualNow_ = due;
    t->Fire();
  }
}

void Clock::Arm(Timer* t, int64_t dueAt) {
  Disarm(t);
  // The sequence number keeps keys unique, so timers with the same due time fire in arming order.
  auto key = std::make_pair(dueAt, armSeq_++);
  queue_[key] = t;
  byTimer_[t] = key;
  Reschedule();
}

void Clock::Disarm(Timer* t) {
  auto it = byTimer_.find(t);
  if (it == byTimer_.end()) return;
  queue_.erase(it->second);
  byTimer_.erase(it);
}

bool Clock::IsArmed(const Timer* t) const { return byTimer_.count(t) != 0; }

void Clock::Reschedule() {
  if (manual_) return;
  if (!wake_) {
    wake_ = new QTimer();
    wake_->setSingleShot(true);
    wake_->setTimerType(Qt::PreciseTimer);
    QObject::connect(wake_, &QTimer::timeout, [this] {
      FireDue(Now());
      Reschedule();
    });
  }
  if (queue_.empty()) {
    wake_->stop();
    return;
  }
  int64_t wait = queue_.begin()->first.first - Now();
  // An overdue timer gets a zero wait and fires on the next pass of the event loop.
  if (wait < 0) wait = 0;
  wake_->start(int(wait));
}

}  // namespace platform
