#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/timer.h"
#include "platform/clock.h"
#include "support/headless_env.h"

namespace {

// The real tick thread against the main thread's sets and polls.
TEST(TimerThread, RealTicksRunTheCountersDown) {
  plat::SetClock(&plat::RealClock());
  StartFrameTimer();
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (int round = 0; round < 20; ++round) {
    SetWaitTicks(2);
    SetTalkWaitTicks(1);
    while (!IsWaitOver() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(IsWaitOver());
    SetWait2Ticks(5);
    ClearWaitTicks();
  }
  uint32_t ticks = GetTimerTicks();
  EXPECT_GE(ticks, 40u);
  RestartTimer20();
  StopFrameTimer();
  uint32_t after = GetTimerTicks();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_EQ(GetTimerTicks(), after);  // stopped means stopped
  qvtest::ResetHeadless();
}

// An idle wait holds the ticks: the thread runs none meanwhile, the release
// runs the one due (once, however late), and the thread takes up the next.
TEST(TimerThread, AHeldTickRunsOnceAtTheRelease) {
  plat::Clock& clock = plat::RealClock();
  plat::SetClock(&clock);
  StartFrameTimer();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    uint32_t at = 0;
    ASSERT_TRUE(clock.HoldTicks(&at));
    // A tick the thread had begun may still end; then it runs none.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const uint32_t held = GetTimerTicks();
    while (static_cast<int32_t>(clock.NowMs() - at) < 50)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(GetTimerTicks(), held);
    clock.ReleaseTicks();
    EXPECT_EQ(GetTimerTicks(), held + 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (GetTimerTicks() < held + 3 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(GetTimerTicks(), held + 3);
  }
  StopFrameTimer();
  uint32_t stopped = 0;
  EXPECT_FALSE(clock.HoldTicks(&stopped));
  qvtest::ResetHeadless();
}

}  // namespace
