#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>

#include "base/timer.h"
#include "gfx/palette.h"
#include "gfx/reset.h"
#include "platform/clock.h"
#include "support/headless_env.h"

namespace {

TEST(Palette, HsvToRgb) {
  struct Case {
    uint16_t h, s, v;
    Rgb rgb;
  };
  const Case cases[] = {
      {0, 0, 50, {127, 127, 127}},   // grey truncates
      {0, 100, 100, {255, 0, 0}},    {120, 100, 100, {0, 255, 0}}, {240, 100, 100, {0, 0, 255}},
      {360, 100, 100, {255, 0, 0}},  // 360 counts as 0
      {30, 100, 100, {255, 128, 0}}, // t rounds half up
      {300, 50, 50, {128, 64, 128}}, {60, 0, 100, {255, 255, 255}},
  };
  for (const Case& c : cases) {
    const Rgb got = HsvToRgb(c.h, c.s, c.v);
    EXPECT_EQ((std::array<int, 3>{got.r, got.g, got.b}), (std::array<int, 3>{c.rgb.r, c.rgb.g, c.rgb.b}))
        << c.h << " " << c.s << " " << c.v;
  }
}

TEST(Palette, MorphEndsOnTheTargetAndStaysThere) {
  StartPaletteMorph(0, 2);
  EXPECT_EQ(IsPaletteMorphDone(), 0);
  int advances = 0;
  while (!IsPaletteMorphDone() && advances < 100) {
    AdvancePaletteMorph();
    ++advances;
  }
  EXPECT_EQ(advances, kMorphSteps + 1);
  // Group 3 carried the steps; it ends within a truncation of the target.
  for (int i = 0; i < kPaletteEntries; ++i) {
    const PaletteEntry t = GetPaletteGroupEntry(2, i), w = GetPaletteGroupEntry(3, i);
    EXPECT_NEAR(w.value, t.value, 1) << i;
    EXPECT_NEAR(w.hue, t.hue, 1) << i;
  }
  // Further advances change neither the colours nor the group's entries.
  auto entries = [] {
    std::vector<std::array<int, 4>> all;
    for (int i = 0; i < kPaletteEntries; ++i) {
      const PaletteEntry e = GetPaletteGroupEntry(3, i);
      all.push_back({e.slot, e.hue, e.saturation, e.value});
    }
    return all;
  };
  uint8_t target[64], after[64];
  GetRgbPalette(target);
  const auto ended = entries();
  for (int i = 0; i < 5; ++i) AdvancePaletteMorph();
  GetRgbPalette(after);
  EXPECT_EQ(std::vector<uint8_t>(target, target + 64), std::vector<uint8_t>(after, after + 64));
  EXPECT_EQ(entries(), ended);
}

TEST(Palette, ToneAndSlotLocks) {
  SetPaletteTone({0, 100, 100, 0});
  ApplyPaletteToneGroups(0);
  uint8_t plain[64], toned[64];
  GetRgbPalette(plain);
  SetPaletteTone({0, 100, 0, 0});
  SetPaletteSlotLock(3, 1);
  ApplyPaletteToneGroups(0);
  GetRgbPalette(toned);
  SetPaletteSlotLock(3, 0);
  for (int i = 0; i < kPaletteEntries; ++i) {
    for (int c = 0; c < 3; ++c) {
      if (i == 3) {
        EXPECT_EQ(toned[4 * i + c], plain[4 * i + c]) << "locked slot " << i;
      }
      else EXPECT_EQ(toned[4 * i + c], 0) << "value level 0 is black, slot " << i;
    }
  }
  // Whiteness 60 lifts the value to at least 60 percent.
  SetPaletteTone({0, 10, 100, 60});
  ApplyPaletteToneGroups(0);
  GetRgbPalette(toned);
  for (int i = 0; i < kPaletteEntries; ++i) EXPECT_GE(toned[4 * i], 153) << i;
  SetPaletteTone({0, 100, 100, 0});
}

TEST(Palette, SeasonStepMachineWaitsBetweenSteps) {
  qvtest::ResetHeadless();
  ClearWaitTicks();
  // Two calls a tick, as frames come faster than ticks.
  int ticks = 0;
  uint32_t r = 0;
  for (; ticks < 1000; ++ticks) {
    if ((r = StepSeasonPalette(0, 1)) || (r = StepSeasonPalette(0, 1))) break;
    OnTimerTick();
  }
  EXPECT_EQ(r, 1u);
  EXPECT_EQ(ticks, 2 * kMorphSteps);
  EXPECT_EQ(StepSeasonPalette(1, 0), 0u) << "idle again: a new morph starts";
}

// A new run starts the palette as the program does: what a game left (a
// slower morph, a morph under way, changed groups, locked slots) is gone.
TEST(Palette, ARunResetLeavesNothingOfTheRunBefore) {
  ResetGfxState();
  const PaletteEntry startUp = GetPaletteGroupEntry(0, 5);
  SetPaletteMorphDelay(3);
  StartPaletteFadeToColour();  // stores a black group 0
  SetPaletteSlotLock(5, 1);
  ResetGfxState();
  EXPECT_EQ(IsPaletteMorphDone(), 1);
  const PaletteEntry e = GetPaletteGroupEntry(0, 5);
  EXPECT_EQ((std::array<int, 3>{e.hue, e.saturation, e.value}),
            (std::array<int, 3>{startUp.hue, startUp.saturation, startUp.value}));
  // A morph steps at every tick again and reaches slot 5.
  StartPaletteMorph(0, 1);
  EnablePaletteMorphTick();
  int ticks = 0;
  while (!IsPaletteMorphDone() && ticks < 200) {
    PaletteMorphTicker();
    ++ticks;
  }
  EXPECT_EQ(ticks, kMorphSteps + 1);
  uint8_t rgb[kPaletteEntries * 4];
  GetRgbPalette(rgb);
  const PaletteEntry t = GetPaletteGroupEntry(1, 5);
  const Rgb want = HsvToRgb(t.hue, t.saturation, t.value);
  EXPECT_EQ((std::array<int, 3>{rgb[20], rgb[21], rgb[22]}), (std::array<int, 3>{want.r, want.g, want.b}));
  SetMorphTick(0);
}

// The timer thread drives the morph while the main thread polls it.
TEST(TimerPaletteMorph, RunsToTheEndFromTheTickThread) {
  plat::SetClock(&plat::RealClock());
  InstallPaletteHooks();
  for (uint8_t delay : {0, 7}) {
    SetPaletteMorphDelay(delay);
    StartPaletteMorph(0, 1);
    EnablePaletteMorphTick();
    StartFrameTimer();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!IsPaletteMorphDone() && std::chrono::steady_clock::now() < deadline) {
      ApplyPaletteGroups(0);  // the main thread applies groups meanwhile
      (void)GetPaletteChangedFlag();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    StopFrameTimer();
    EXPECT_EQ(IsPaletteMorphDone(), 1) << "delay " << int(delay);
    EXPECT_EQ(g_morphTick.load(), 0u) << "the ticker switched itself off";
  }
  SetPaletteMorphDelay(0);
  qvtest::ResetHeadless();
}

}  // namespace
