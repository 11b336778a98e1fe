// A home registers once: a second registration of its address ends the
// program with a message, before any reset could reach it twice.
#include <gtest/gtest.h>

#include <new>

#include "base/run_home.h"

namespace {

struct Probe {
  int value = 0;
};

TEST(RunHomeDeathTest, AnAddressRegisteredTwiceEndsTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  alignas(RunHome<Probe>) static unsigned char room[sizeof(RunHome<Probe>)];
  EXPECT_DEATH(
      {
        new (room) RunHome<Probe>(RunLayer::kBase);
        new (room) RunHome<Probe>(RunLayer::kSim);
      },
      "run-state home at 0x[0-9a-f]+ registered twice");
}

}  // namespace
