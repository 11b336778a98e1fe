#include <gtest/gtest.h>

#include <atomic>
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
// runs the one due on the caller (once, however late), and the thread takes
// up the next. Ticks are counted by the thread that ran them, so the
// thread's own next tick right after the release does not blur the count.
std::atomic<int> g_ticksHere{0}, g_ticksElsewhere{0};
std::thread::id g_here;
void CountTick() {
  if (std::this_thread::get_id() == g_here) ++g_ticksHere;
  else ++g_ticksElsewhere;
}

TEST(TimerThread, AHeldTickRunsOnceAtTheRelease) {
  plat::Clock& clock = plat::RealClock();
  g_here = std::this_thread::get_id();
  const uint32_t id = clock.StartTicks(15, CountTick);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    uint32_t at = 0;
    ASSERT_TRUE(clock.HoldTicks(&at));
    // A tick the thread had begun may still end; then it runs none.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const int held = g_ticksElsewhere;
    while (static_cast<int32_t>(clock.NowMs() - at) < 50)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(g_ticksElsewhere, held);
    g_ticksHere = 0;
    clock.ReleaseTicks();
    EXPECT_EQ(g_ticksHere, 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (g_ticksElsewhere < held + 2 && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_GE(g_ticksElsewhere, held + 2);
    EXPECT_EQ(g_ticksHere, 1);
  }
  clock.StopTicks(id);
  uint32_t stopped = 0;
  EXPECT_FALSE(clock.HoldTicks(&stopped));
  qvtest::ResetHeadless();
}

// Idle waits one after another, each held to its tick and released there:
// the tick thread sleeps through them all. A wait kept off the processor
// past the next tick (a busy machine) rightly wakes it, so the waits are
// told apart by when their release returned: none released before the
// next tick may have woken it, however many others ran late.
void NoTick() {}

TEST(TimerThread, HeldWaitsLeaveTheTickThreadAsleep) {
  plat::Clock& clock = plat::RealClock();
  constexpr uint32_t kPeriod = 15;
  const uint32_t id = clock.StartTicks(kPeriod, NoTick);
  uint32_t woken = plat::TickThreadHeldWakes();
  uint32_t at = 0;
  ASSERT_TRUE(clock.HoldTicks(&at));
  int onTime = 0, onTimeWoke = 0;
  for (int wait = 0; wait < 400 && onTime < 40; ++wait) {
    while (static_cast<int32_t>(clock.NowMs() - at) < 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    clock.ReleaseTicks();
    // The next tick is a period on; the millisecond at is rounded up.
    const bool early = static_cast<int32_t>(clock.NowMs() - at) < static_cast<int32_t>(kPeriod) - 1;
    // No hold stands until the next, so this wait's wakes are all counted.
    const uint32_t now = plat::TickThreadHeldWakes();
    if (early) {
      ++onTime;
      if (now != woken) ++onTimeWoke;
    }
    woken = now;
    ASSERT_TRUE(clock.HoldTicks(&at));
  }
  clock.ReleaseTicks();
  clock.StopTicks(id);
  EXPECT_GT(onTime, 0) << "no wait was released before its next tick";
  EXPECT_EQ(onTimeWoke, 0) << onTimeWoke << " of " << onTime << " waits released in time woke the tick thread";
  qvtest::ResetHeadless();
}

// A wait that ends before its tick (an earlier limit) leaves that tick to
// the thread, on time: not where the timer stood during the hold, a whole
// period later. The period is long, so a busy machine has room.
std::atomic<uint32_t> g_firstTickAt{0};
void NoteFirstTick() {
  if (g_firstTickAt.load() == 0) g_firstTickAt = plat::RealClock().NowMs();
}

TEST(TimerThread, ATickNotDueAtTheReleaseRunsOnTimeOnTheThread) {
  plat::Clock& clock = plat::RealClock();
  g_firstTickAt = 0;
  const uint32_t id = clock.StartTicks(400, NoteFirstTick);
  uint32_t at = 0;
  ASSERT_TRUE(clock.HoldTicks(&at));
  clock.ReleaseTicks();  // long before the tick
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (g_firstTickAt.load() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  clock.StopTicks(id);
  ASSERT_NE(g_firstTickAt.load(), 0u);
  EXPECT_GE(static_cast<int32_t>(g_firstTickAt.load() - at), -1);
  EXPECT_LT(static_cast<int32_t>(g_firstTickAt.load() - at), 300) << "a period late";
  qvtest::ResetHeadless();
}

}  // namespace
