#pragma once
// The clock that every timer runs on. In the program it follows real time
// (one precise Qt timer armed for the next due timer); in tests it is a
// manual clock that only moves when the test advances it.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

class QTimer;

namespace platform {

class Timer;

class Clock {
 public:
  // The clock the timers use. Real by default; UseManualClock switches.
  static Clock& Instance();
  static void UseManualClock();
  static void UseRealClock();
  static bool IsManual();

  // Milliseconds since the clock started (virtual in manual mode).
  int64_t Now() const;

  // Manual mode: moves time forward by ms, firing every timer that falls due,
  // in due-time order (ties: the order in which they were armed), each at its
  // own due time.
  void Advance(int64_t ms);

  // Timer bookkeeping (used by Timer).
  void Arm(Timer* t, int64_t dueAt);
  void Disarm(Timer* t);
  bool IsArmed(const Timer* t) const;

 private:
  Clock();
  void Reschedule();
  void FireDue(int64_t upTo);

  bool manual_ = false;
  int64_t manualNow_ = 0;
  int64_t realOffset_ = 0;
  uint64_t armSeq_ = 0;
  // (due time, arm sequence) -> timer
  std::map<std::pair<int64_t, uint64_t>, Timer*> queue_;
  std::map<const Timer*, std::pair<int64_t, uint64_t>> byTimer_;
  QTimer* wake_ = nullptr;
};

}  // namespace platform
