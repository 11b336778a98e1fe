// The desktop backend's idle wait, offscreen: what ends a wait that has no
// time limit. A fault hangs the test (CTest's timeout), it is not timed.
#include <gtest/gtest.h>
#include <signal.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include "desktop/desktop_fixture.h"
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
