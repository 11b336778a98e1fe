// The pace of the shell's loop: timed sequences take the ticks they are
// given, and a page that marks itself dirty every frame while nothing
// changes runs one frame a tick and is shown once.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/screen_fades.h"
#include "support/replay.h"

namespace {

using qvtest::Replay;
using qvtest::ReplayScript;

// A title stand-in that runs one timed machine from its start to its end
// and notes the ticks that passed.
struct Timed {
  void (*prepare)();
  uint32_t (*step)();
  uint32_t startTick = 0, ticks = 0;
  bool started = false, done = false;
};
Timed* g_timed = nullptr;

uint32_t TitleRunningTheMachine() {
  Timed& t = *g_timed;
  if (t.done) return 0;
  if (!t.started) {
    t.started = true;
    if (t.prepare) t.prepare();
    t.startTick = GetTimerTicks();
  }
  if (t.step()) {
    t.done = true;
    t.ticks = GetTimerTicks() - t.startTick;
  }
  return 0;
}

TEST(FramePacing, TimedSequencesTakeTheirTicksOnTheLoop) {
  struct Case {
    const char* name;
    void (*prepare)();
    uint32_t (*step)();
    uint32_t ticks;
  } cases[] = {
      // 20 passes of two ticks, then one more wait.
      {"fade-out", PrepareFadeOut, StepFadeOut, 42},
      {"fade-in", PrepareFadeIn, StepFadeIn, 42},
      // Three flashes of three waits.
      {"white flash", nullptr, StepFlashWhite, 18},
      // Three waits.
      {"coloured flash", nullptr, StepFlashColour, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Replay r{ReplayScript{}};
    ASSERT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
    Timed timed{c.prepare, c.step};
    g_timed = &timed;
    g_frameCallees.runTitle = TitleRunningTheMachine;
    ASSERT_EQ(g_fadeDelay, 2);
    ASSERT_TRUE(r.RunUntil([&] { return timed.done; }, 500));
    EXPECT_EQ(timed.ticks, c.ticks);
    g_timed = nullptr;
  }
}

// Marks the whole screen dirty every frame and draws only on the frames
// given.
int g_dirtyFrames = 0;
int g_drawAt = -1;
uint32_t TitleMarkingEverythingDirty() {
  if (g_dirtyFrames++ == g_drawAt) {
    RECT dot;
    FillRect(g_screen->pixels[kSurfBack], SetRect(&dot, 10, 10, 12, 12), 1, 2, 3);
  }
  AddDirtyRect(nullptr, TempRect(0, 0, 800, 600));
  return 0;
}

TEST(FramePacing, APageDirtyEveryFrameRunsOnceATickAndIsShownWhenItChanges) {
  Replay r{ReplayScript{}};
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
  g_dirtyFrames = 0;
  g_drawAt = 150;
  g_frameCallees.runTitle = TitleMarkingEverythingDirty;
  r.RunFrames(100);
  const uint32_t ms0 = r.ElapsedMs();
  const size_t shown0 = r.Host().presented.size();
  r.RunFrames(40);
  // One frame a tick, not one for each paint.
  EXPECT_GE(r.ElapsedMs() - ms0, 40u * 15 - 15);
  // Nothing changed: nothing is drawn and shown again.
  EXPECT_EQ(r.Host().presented.size(), shown0);
  r.RunFrames(20);  // the frame that draws
  EXPECT_EQ(r.Host().presented.size(), shown0 + 1);
  EXPECT_EQ(r.ShownPixel(10, 10), 0x010203u);
}

}  // namespace
