#include <gtest/gtest.h>

#include <vector>

#include "base/pump.h"
#include "base/timer.h"
#include "support/headless_env.h"

namespace {

class IdleWaitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    uint32_t ignored;
    TakeWaitDeadline(&ignored);
  }
  void TearDown() override { StopFrameTimer(); }
};

// A gate that did not pass records the millisecond it will pass at, and
// it passes there and not one millisecond before: an idle wait that ends
// then ends the gate exactly when polling every millisecond would.
TEST_F(IdleWaitTest, AGateRecordsTheMillisecondItOpens) {
  struct Case {
    uint32_t startMs;  // the clock, far from 0
    uint32_t elapsedCs;  // centiseconds since the gate last passed
    uint32_t period;
    uint32_t opensInMs;
  } cases[] = {
      {3600000, 0, 20, 200},  // just passed: a whole period
      {3600005, 0, 2, 15},    // inside a centisecond: to its end
      {3600019, 1, 2, 1},
      {3600009, 19, 20, 1},
      {3600000, 0, 1, 10},
  };
  for (const auto& c : cases) {
    qvtest::ResetHeadless();
    qvtest::Clock().AdvanceMs(c.startMs - qvtest::Clock().NowMs());
    uint32_t last = c.startMs / 10 - c.elapsedCs;
    ASSERT_EQ(TimeGate(&last, c.period), 0u) << c.startMs;
    uint32_t at = 0;
    ASSERT_TRUE(TakeWaitDeadline(&at)) << c.startMs;
    EXPECT_EQ(at, c.startMs + c.opensInMs) << c.startMs;
    EXPECT_FALSE(TakeWaitDeadline(&at));  // taken once
    qvtest::Clock().AdvanceMs(c.opensInMs - 1);
    EXPECT_EQ(TimeGate(&last, c.period), 0u) << c.startMs;
    qvtest::Clock().AdvanceMs(1);
    EXPECT_EQ(TimeGate(&last, c.period), 1u) << c.startMs;
    TakeWaitDeadline(&at);
  }
}

TEST_F(IdleWaitTest, TheEarliestOfSeveralGatesIsKept) {
  uint32_t now10 = qvtest::Clock().NowMs() / 10;
  uint32_t slow = now10, fast = now10, passed = now10 - 50;
  TimeGate(&slow, 20);
  TimeGate(&fast, 3);
  TimeGate(&passed, 5);  // passes: records nothing
  uint32_t at = 0;
  ASSERT_TRUE(TakeWaitDeadline(&at));
  EXPECT_EQ(at, (now10 + 3) * 10);
}

// The pump hands the host how long an idle wait may last: until the gate,
// else until a tick (unlimited) while the frame timer runs, else briefly.
TEST_F(IdleWaitTest, ThePumpLimitsTheWait) {
  plat::HeadlessHost& host = qvtest::Host();
  uint32_t now = qvtest::Clock().NowMs();
  PumpEvents(true);
  EXPECT_TRUE(host.waitLimited);
  EXPECT_EQ(host.waitUntilMs, now + 1);  // no tick would come

  StartFrameTimer();
  PumpEvents(true);
  EXPECT_FALSE(host.waitLimited);

  uint32_t last = now / 10;
  TimeGate(&last, 4);
  PumpEvents(false);  // no wait: the deadline is kept for the next one
  EXPECT_FALSE(host.waitLimited);
  PumpEvents(true);
  EXPECT_TRUE(host.waitLimited);
  EXPECT_EQ(host.waitUntilMs, (now / 10 + 4) * 10);
  PumpEvents(true);
  EXPECT_FALSE(host.waitLimited);  // nothing asked again
}

// A click whose press and release arrive together: the pump stops after
// the press, so the frame between the two calls sees the button held.
TEST_F(IdleWaitTest, APressIsHeldForOneFrameBeforeItsRelease) {
  std::vector<plat::EventType> seen;
  static std::vector<plat::EventType>* record;
  record = &seen;
  SetEventHandler([](const plat::Event& e) { record->push_back(e.type); });
  for (plat::EventType t : {plat::EventType::MouseMove, plat::EventType::LButtonDown,
                            plat::EventType::LButtonUp, plat::EventType::KeyDown,
                            plat::EventType::KeyUp}) {
    plat::Event e;
    e.type = t;
    qvtest::Host().Push(e);
  }
  using T = plat::EventType;
  PumpEvents(false);
  EXPECT_EQ(seen, (std::vector<T>{T::MouseMove, T::LButtonDown}));
  PumpEvents(false);  // a key does not stop the pump
  EXPECT_EQ(seen, (std::vector<T>{T::MouseMove, T::LButtonDown, T::LButtonUp, T::KeyDown,
                                  T::KeyUp}));
  SetEventHandler(nullptr);
}

}  // namespace
