// The pace of the shell's loop: timed sequences take the ticks they are
// given, a page that marks itself dirty every frame while nothing changes
// runs one frame a tick and is shown once, and the naming page left alone
// costs what the title costs.
#include <gtest/gtest.h>

#include "app/frame.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/screen_fades.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/name_keys.h"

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

// What a page costs over some frames: the ticks that passed, the looks at
// the event queue, the paints taken and the pictures presented.
struct Cost {
  uint32_t ticks, polls, paints;
  size_t presents;
};
Cost Measure(Replay& r, uint32_t frames) {
  const uint32_t ticks = GetTimerTicks(), polls = r.Polls(), paints = r.Paints();
  const size_t presents = r.Host().presented.size();
  r.RunFrames(frames);
  return {GetTimerTicks() - ticks, r.Polls() - polls, r.Paints() - paints, r.Host().presented.size() - presents};
}

// Pixels of the naming page in a lit key's face colour.
int LitPixels(const Replay& r) {
  int n = 0;
  for (int y = 200; y < 527; ++y)
    for (int x = 130; x < 662; ++x) n += r.ShownPixel(x, y) == 0xA08C50u;
  return n;
}

// Left alone, the title's menu and the naming keyboard, with or without a
// key lit, look at the queue once a tick and ask for no paint; the pointer
// onto a key lights it in the pass after the frame that sees it, and off
// the key puts the light out.
TEST(FramePacing, TheNamingPageAtRestCostsWhatTheTitleCosts) {
  Replay r{ReplayScript{}};
  playtest::Player player(r);
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 1; }, 5));
  r.RunFrames(300);  // the title's fades pass
  const Cost title = Measure(r, 60);
  EXPECT_GE(title.ticks, 59u);
  EXPECT_EQ(title.polls, title.ticks);
  EXPECT_EQ(title.paints, 0u);
  EXPECT_EQ(title.presents, 0u);

  ASSERT_TRUE(playtest::OpenNamingPage(player)) << player.Failure();
  player.MoveDesign(4, 4);  // off the keyboard
  r.RunFrames(300);  // the fade and the morph; the keys drawn
  const NameKeyBox a = NameKeyBoxOf(playtest::kKeyA);
  const struct {
    const char* what;
    int32_t x, y;  // where the pointer goes (design pixels); -1: it stays
    int lit;       // lit pixels: 0 none, 1 more than before
  } pages[] = {
      {"the keyboard", -1, -1, 0},
      {"a key lit", (a.column + 1) * 8, a.row + 5 + 40, 1},
      {"the key put out again", 4, 4, 0},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.what);
    const int litBefore = LitPixels(r);
    if (page.x >= 0) {
      player.MoveDesign(page.x, page.y);
      const uint64_t shown = r.ShownHash();
      r.RunFrames(1);  // the frame that draws the key
      EXPECT_EQ(r.ShownHash(), shown);
      r.RunFrames(1);  // the pass that shows it
      EXPECT_NE(r.ShownHash(), shown);
    }
    const int lit = LitPixels(r);
    if (page.lit == 0) {
      EXPECT_EQ(lit, 0);
    } else {
      EXPECT_GT(lit, litBefore);
    }
    const Cost naming = Measure(r, 60);
    EXPECT_EQ(naming.ticks, title.ticks);
    EXPECT_EQ(naming.polls, title.polls);
    EXPECT_EQ(naming.paints, 0u);
    EXPECT_EQ(naming.presents, 0u);
  }
}

}  // namespace
