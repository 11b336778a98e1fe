/*
 * Checks the countdown counters that the frame timer lowers by one on each tick, and the small
 * helpers beside them. Time passes when a test advances the headless clock, so ticks fall at exact
 * points. The fixture zeroes the counters and starts the timer before each test, and stops it
 * afterwards.
 */
#include <gtest/gtest.h>

#include "base/timer.h"
#include "support/headless_env.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    g_waitTicks = g_wait2Ticks = g_lineWaitTicks = g_talkWaitTicks = 0;
    g_lineWaitStep = 0;
    g_tickCount = 0;
    StartFrameTimer();
  }
  void TearDown() override { StopFrameTimer(); }
};

TEST_F(TimerTest, CountersRunDownOnTicks) {
  SetWaitTicks(13);
  SetWait2Ticks(2);
  SetLineWaitTicks(1);
  EXPECT_EQ(SetTalkWaitTicks(3), 3u);
  EXPECT_EQ(qvtest::Clock().PeriodMs(), 15u);
  qvtest::Clock().AdvanceTicks(2);
  EXPECT_TRUE(IsWait2Over());
  EXPECT_TRUE(IsLineWaitOver());
  EXPECT_FALSE(IsTalkWaitOver());
  EXPECT_FALSE(IsWaitOver());
  qvtest::Clock().AdvanceTicks(10);
  EXPECT_FALSE(IsWaitOver());  // 180 ms of 195
  qvtest::Clock().AdvanceTicks(1);
  EXPECT_TRUE(IsWaitOver());
  qvtest::Clock().AdvanceTicks(5);
  EXPECT_EQ(g_waitTicks.load(), 0u);  // never below zero
  EXPECT_EQ(GetTimerTicks(), 18u);
  SetWaitTicks(4);
  ClearWaitTicks();
  EXPECT_TRUE(IsWaitOver());
}

TEST_F(TimerTest, BusyTickIsLostAndTwentyMsRestart) {
  SetWaitTicks(5);
  // While the flag is set a tick changes neither the counters nor the tick count, and it is not
  // made up later. Restarting at 20 ms keeps the counter, so 5 goes to 4 on the next tick.
  g_timerBusy = 1;
  qvtest::Clock().AdvanceTicks(3);
  EXPECT_EQ(g_waitTicks.load(), 5u);
  EXPECT_EQ(GetTimerTicks(), 0u);
  g_timerBusy = 0;
  RestartTimer20();
  EXPECT_EQ(qvtest::Clock().PeriodMs(), 20u);
  qvtest::Clock().AdvanceTicks(1);
  EXPECT_EQ(g_waitTicks.load(), 4u);
  StopFrameTimer();
  qvtest::Clock().AdvanceTicks(3);
  EXPECT_EQ(g_waitTicks.load(), 4u);
}

bool g_voiceDone = false;
struct VoiceDoneSink : VoiceClipSink {
  bool VoiceFinished() override { return g_voiceDone; }
};

TEST_F(TimerTest, LineWaitSteps) {
  // A positive step is added once to a counter that has run out, then cleared. Step -1 holds the
  // wait until the voice clip has ended, even with the counter at 0. The counter is read as
  // signed, so 0xFFFFFFFE stands for -2.
  struct Case {
    int32_t step;
    uint32_t counter;
    bool voiceDone;
    bool over;
    uint32_t counterAfter;
    int32_t stepAfter;
  } cases[] = {
      {0, 0, true, true, 0, 0},
      {0, 3, true, false, 3, 0},
      {5, 0, true, false, 5, 0},               // a one-time extension
      {-1, 0, false, false, 0, -1},            // the clip still plays
      {-1, 0, true, true, 0, 0},
      {-1, 0xFFFFFFF0u, true, true, 0, 0},     // a negative counter is clamped
      {-4, 2, true, false, 2, -4},             // other steps: plain countdown
      {3, 0xFFFFFFFEu, true, false, 1, 0},     // -2 + 3
  };
  VoiceDoneSink voiceDone;
  SetVoiceClipSink(&voiceDone);
  for (const auto& c : cases) {
    g_lineWaitStep = c.step;
    g_lineWaitTicks = c.counter;
    g_voiceDone = c.voiceDone;
    EXPECT_EQ(IsLineWaitOver(), c.over) << c.step << " " << c.counter;
    EXPECT_EQ(g_lineWaitTicks.load(), c.counterAfter) << c.step;
    EXPECT_EQ(g_lineWaitStep.load(), c.stepAfter) << c.step;
  }
  g_lineWaitStep = 5;
  g_lineWaitTicks = 0;
  EXPECT_FALSE(IsLineWaitOver());
  EXPECT_FALSE(IsLineWaitOver());  // the step was consumed once
  qvtest::Clock().AdvanceTicks(5);
  EXPECT_TRUE(IsLineWaitOver());
  // The sink is a local object, so it must be unregistered before the test returns.
  SetVoiceClipSink(nullptr);
}

TEST_F(TimerTest, TimeGatePassesOncePerPeriod) {
  uint32_t last = 0;
  EXPECT_EQ(TimeGate(&last, 15), 1u);  // the first call with 0 passes
  int passes = 0;
  // The period of 15 comes to 150 ms, so 1500 ms in steps of 5 lets 10 calls through.
  for (int ms = 0; ms < 1500; ms += 5) {
    qvtest::Clock().AdvanceMs(5);
    passes += TimeGate(&last, 15);
  }
  EXPECT_EQ(passes, 10);  // one per 150 ms
}

TEST_F(TimerTest, EffectSlotsAndRects) {
  // Slot 9 is out of range and reads 0 even after a write; slot 8 still works.
  SetEffectSlot(1, 9);
  EXPECT_EQ(GetEffectSlot(9), 0);
  SetEffectSlot(3, 8);
  EXPECT_EQ(GetEffectSlot(8), 3);
  SetEffectSlot(0, 8);
  RECT r;
  SetRectOrFull(&r, 0, 0, 0, 0);
  EXPECT_EQ(r.right, 800);
  EXPECT_EQ(r.bottom, 600);
  SetRectOrFull(&r, 1, 2, 3, 4);
  EXPECT_EQ(r.left + r.top + r.right + r.bottom, 10);
  // The second call overwrites the first result, so a caller must use or copy it before asking for
  // another.
  RECT* t = TempRect(5, 6, 7, 8);
  EXPECT_EQ(t, TempRect(1, 1, 1, 1));  // one static rectangle
  EXPECT_EQ(t->left, 1);
}

}  // namespace
