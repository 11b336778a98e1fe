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

}  // namespace
