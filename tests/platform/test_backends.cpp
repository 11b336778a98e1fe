// The backends are installed explicitly: a getter with nothing installed
// ends the program with a message instead of reaching for the real machine.
#include <gtest/gtest.h>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/host.h"

namespace {

TEST(BackendDeathTest, GettersFailLoudlyWithNothingInstalled) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* message;
    void (*uninstallAndGet)();
  } cases[] = {
      {"no host installed", [] { plat::SetHost(nullptr); plat::GetHost(); }},
      {"no clock installed", [] { plat::SetClock(nullptr); plat::GetClock(); }},
      {"no audio device installed",
       [] { plat::SetAudioDevice(nullptr); plat::GetAudioDevice(); }},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.uninstallAndGet(), c.message);
}

}  // namespace
