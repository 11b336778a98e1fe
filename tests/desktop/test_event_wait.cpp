// The desktop backend's idle wait, offscreen: what ends a wait that has no
// time limit. A fault hangs the test (CTest's timeout), it is not timed.
#include <gtest/gtest.h>
#include <signal.h>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "desktop/desktop_fixture.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/signals.h"

namespace {

using desktoptest::Desktop;

TEST(DesktopEventWait, AWakeUpFromAnotherThreadEndsIt) {
  plat::Host& host = Desktop();
  host.SetWaitLimit(false, 0);
  std::thread ticker([] { plat::WakeEventWait(); });
  ticker.join();  // before the wait: it is kept until the wait
  plat::Event e;
  EXPECT_FALSE(host.PeekEvent(e, true));
  std::thread late([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    plat::WakeEventWait();
  });
  EXPECT_FALSE(host.PeekEvent(e, true));
  late.join();
}

// A tick ends a wait without a limit, and the waiting thread runs it
// itself: the tick thread sleeps through. (A loaded machine may keep the
// loop from its wait past a tick, which the tick thread then runs.)
std::atomic<int> g_ticksHere{0}, g_ticksElsewhere{0};
std::thread::id g_waiter;
void CountTick() { (std::this_thread::get_id() == g_waiter ? g_ticksHere : g_ticksElsewhere)++; }

TEST(DesktopEventWait, ATickEndsItOnTheWaitingThread) {
  plat::Host& host = Desktop();
  plat::Clock& clock = plat::RealClock();
  plat::SetClock(&clock);
  g_waiter = std::this_thread::get_id();
  host.SetWaitLimit(false, 0);
  const uint32_t id = clock.StartTicks(15, CountTick);
  plat::Event e;
  // A wake-up left over from before may end a wait early: wait on until 20
  // ticks have run.
  for (int i = 0; i < 200 && g_ticksHere.load() + g_ticksElsewhere.load() < 20; ++i) host.PeekEvent(e, true);
  clock.StopTicks(id);
  plat::SetClock(nullptr);
  EXPECT_GE(g_ticksHere.load() + g_ticksElsewhere.load(), 20);
  EXPECT_GE(g_ticksHere.load(), 10) << g_ticksElsewhere.load() << " on the tick thread";
}

// A wait with a limit and nothing to wake it ends at the limit, never
// before. An event that comes meanwhile ends it early, rightly; so each
// limit gets a few waits, and one of them must have lasted.
TEST(DesktopEventWait, ALimitEndsItNotBeforeItsTime) {
  plat::Host& host = Desktop();
  plat::Clock& clock = plat::RealClock();
  plat::SetClock(&clock);
  for (const uint32_t ms : {1u, 2u, 7u, 16u}) {
    bool lasted = false;
    for (int attempt = 0; attempt < 5 && !lasted; ++attempt) {
      plat::Event e;
      host.SetWaitLimit(true, clock.NowMs());
      while (host.PeekEvent(e, true)) {
      }  // what is there, and a wake-up left over
      const uint32_t until = clock.NowMs() + ms;
      host.SetWaitLimit(true, until);
      if (host.PeekEvent(e, true)) continue;
      lasted = static_cast<int32_t>(clock.NowMs() - until) >= 0;
    }
    EXPECT_TRUE(lasted) << "every wait to " << ms << " ms ended before it";
  }
  host.SetWaitLimit(false, 0);
  plat::SetClock(nullptr);
}

TEST(DesktopEventWait, ASignalEndsIt) {
  plat::Host& host = Desktop();
  host.SetWaitLimit(false, 0);
  std::thread killer([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(::getpid(), SIGINT);
  });
  plat::Event e;
  while (plat::QuitSignal() == 0) host.PeekEvent(e, true);
  killer.join();
  EXPECT_EQ(plat::QuitSignal(), SIGINT);
  plat::ClearQuitSignal();
  ::signal(SIGINT, SIG_DFL);
}

}  // namespace
