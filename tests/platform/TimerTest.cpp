// Timer semantics on the manual clock.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/Dispatch.h"
#include "platform/Window.h"
#include "support/Fixtures.h"

using platform::Timer;
using testsupport::Advance;

namespace {

// Two timers on one window, so tests can watch the order between them and what closing the window
// does to both.
class TimerWindow : public platform::WindowClass<TimerWindow> {
 public:
  Timer* A = nullptr;
  Timer* B = nullptr;

 protected:
  void CreateControls() override {
    A = Add<Timer>("A");
    B = Add<Timer>("B");
  }
};

class TimerTest : public ::testing::Test {
 protected:
  // ResetAll runs before and after each test, so state such as the window instance does not pass
  // from one test to the next.
  void SetUp() override {
    testsupport::ResetAll();
    w = TimerWindow::Instance();
  }
  void TearDown() override { testsupport::ResetAll(); }

  // Times (clock ms, relative to the start of the test) at which A fired.
  std::vector<int64_t> fired;
  // Taken when the fixture object is built, before SetUp; a test that needs times measured from a
  // later point resets it.
  int64_t start = platform::Clock::Instance().Now();
  TimerWindow* w = nullptr;

  void Record(Timer* t) {
    t->Action = [this] { fired.push_back(platform::Clock::Instance().Now() - start); };
  }
};

// A new timer is stopped (mode 0), and setting a period does not start it, so 1000 ms pass with no
// firing. Armed with mode 2 at offset 0 and period 100, it does not fire at 99 but at 100, then
// every 100 ms: 350 ms in all give 100, 200, 300.
TEST_F(TimerTest, CreatedStoppedAndFiresFirstOnePeriodAfterSwitch) {
  Record(w->A);
  w->A->SetPeriod(100);
  EXPECT_EQ(w->A->Mode(), 0);
  Advance(1000);
  EXPECT_TRUE(fired.empty());
  start = platform::Clock::Instance().Now();
  w->A->SetMode(2);
  Advance(99);
  EXPECT_TRUE(fired.empty());
  Advance(1);
  Advance(250);
  EXPECT_EQ(fired, (std::vector<int64_t>{100, 200, 300}));
}

// Each Advance(350) ends exactly at 350*i with the due firing inside it; one Advance(700) still
// catches both firings within it, giving 12 in all at 10*350+700 = 4200 ms.
TEST_F(TimerTest, AdvanceEndsExactlyWhereAskedAlsoWhenTimersFired) {
  Record(w->A);
  w->A->SetPeriod(350);
  w->A->SetMode(2);
  for (int i = 1; i <= 10; ++i) {
    Advance(350);
    ASSERT_EQ(platform::Clock::Instance().Now() - start, 350 * i);
    ASSERT_EQ(fired.size(), size_t(i));
  }
  Advance(700);
  EXPECT_EQ(fired.size(), 12u);
  EXPECT_EQ(platform::Clock::Instance().Now() - start, 4200);
}

// Mode 1 fires once: with period 50 over 500 ms it fires one time, not ten, and its mode already
// reads 0 inside its action.
TEST_F(TimerTest, ModeOneFiresOnceAndReadsZeroBeforeItsAction) {
  int modeInAction = -1;
  w->A->SetPeriod(50);
  w->A->Action = [&] {
    modeInAction = w->A->Mode();
    fired.push_back(0);
  };
  w->A->SetMode(1);
  Advance(500);
  EXPECT_EQ(fired.size(), 1u);
  EXPECT_EQ(modeInAction, 0);
  EXPECT_EQ(w->A->Mode(), 0);
}

TEST_F(TimerTest, ModeChangesInsideItsOwnAction) {
  // A repeating timer that stops itself on its third tick.
  int ticks = 0;
  w->A->SetPeriod(10);
  w->A->Action = [&] {
    // Ticks come at 10, 20 and 30; the third stops the timer, so the rest of the 100 ms brings no
    // more.
    if (++ticks == 3) w->A->SetMode(0);
  };
  w->A->SetMode(2);
  Advance(100);
  EXPECT_EQ(ticks, 3);

  // A once-timer that switches itself on again runs every period.
  ticks = 0;
  w->B->SetPeriod(10);
  w->B->Action = [&] {
    // Rearming from inside the action schedules the next tick one period on: ticks at 10, 20, 30
    // and 40, and the fourth does not rearm.
    if (++ticks < 4) w->B->SetMode(1);
  };
  w->B->SetMode(1);
  Advance(100);
  EXPECT_EQ(ticks, 4);
}

struct ModeCase {
  const char* name;
  int first;
  int second;      // set at t = 60 ms
  int64_t expect;  // first firing time
};

class TimerModeSwitch : public TimerTest, public ::testing::WithParamInterface<ModeCase> {};

// Setting the same mode again keeps the schedule that began at 0, so the first firing is at 100; a
// different mode restarts the period at 60, giving 160.
TEST_P(TimerModeSwitch, SettingTheSameModeKeepsThePeriodSwitchingRestartsIt) {
  const ModeCase& c = GetParam();
  Record(w->A);
  w->A->SetPeriod(100);
  w->A->SetMode(c.first);
  Advance(60);
  w->A->SetMode(c.second);
  Advance(1000);
  ASSERT_FALSE(fired.empty());
  EXPECT_EQ(fired.front(), c.expect);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimerModeSwitch,
    ::testing::Values(ModeCase{"repeat_again", 2, 2, 100}, ModeCase{"once_again", 1, 1, 100},
                      ModeCase{"once_to_repeat", 1, 2, 160}, ModeCase{"repeat_to_once", 2, 1, 160}),
    [](const auto& info) { return std::string(info.param.name); });

// Stopping and starting at 80 restarts the period: 80 + 100 = 180, and the next firing, at 280,
// lies beyond the 230 ms advanced.
TEST_F(TimerTest, StopThenStartRestartsThePeriod) {
  Record(w->A);
  w->A->SetPeriod(100);
  w->A->SetMode(2);
  Advance(80);
  w->A->SetMode(0);
  w->A->SetMode(2);
  Advance(150);
  EXPECT_EQ(fired, (std::vector<int64_t>{180}));
}

// Both are due at 100 ms and B fires first because it was armed first; then, with B due at 20 and
// A at 30, the earlier due time wins over arming order.
TEST_F(TimerTest, TimersDueTogetherFireInDueThenArmingOrder) {
  std::vector<char> order;
  w->A->SetPeriod(100);
  w->B->SetPeriod(100);
  w->A->Action = [&] { order.push_back('A'); };
  w->B->Action = [&] { order.push_back('B'); };
  w->B->SetMode(1);  // armed first
  w->A->SetMode(1);
  Advance(100);
  EXPECT_EQ(order, (std::vector<char>{'B', 'A'}));

  order.clear();
  w->A->SetPeriod(30);
  w->B->SetPeriod(20);
  w->A->SetMode(1);
  w->B->SetMode(1);
  Advance(100);
  EXPECT_EQ(order, (std::vector<char>{'B', 'A'}));
}

// Firings come at 10 and 20; Close stops the timers at once, before the window is destroyed, and
// none fires after either step.
TEST_F(TimerTest, ClosedWindowsTimersNeverFireAgain) {
  Record(w->A);
  w->A->SetPeriod(10);
  w->A->SetMode(2);
  Advance(25);
  ASSERT_EQ(fired.size(), 2u);
  w->Close();
  Advance(100);
  EXPECT_EQ(fired.size(), 2u);
  testsupport::ProcessEvents();  // the window is destroyed
  Advance(100);
  EXPECT_EQ(fired.size(), 2u);
}

// Each throwing action is caught and recorded in UnhandledErrors while the timer keeps repeating:
// ticks at 10, 20 and 30 give three errors.
TEST_F(TimerTest, AnErrorInAnActionIsReportedAndTheClockGoesOn) {
  int ticks = 0;
  w->A->SetPeriod(10);
  w->A->Action = [&] {
    ++ticks;
    throw std::runtime_error("boom");
  };
  w->A->SetMode(2);
  Advance(30);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(platform::UnhandledErrors().size(), 3u);
}

}  // namespace
