/*
 * Checks how the back page is darkened, faded and flashed, by running the step functions on a
 * controlled time source and reading pixels back. The StepFade and StepFlash functions are paced
 * by timer ticks and g_fadeDelay, and the fades need their Prepare call first. FadeOutScreen and
 * FadeInScreen are paced by the millisecond clock: command 3 starts them, command 1 steps them,
 * and effect slots 8 and 7 are cleared when they end.
 */
#include <gtest/gtest.h>

#include "base/surfaces.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/screen_fades.h"
#include "picture_fixture.h"
#include "text/text_slots.h"

using qvtest::Box4;
using qvtest::Corners;
using qvtest::Rgb;

namespace {

class ScreenFadeTest : public qvtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ClearWaitTicks();
    // The tick counts expected below are multiples of this delay.
    g_fadeDelay = 2;
  }
  void TearDown() override {
    // A finished fade-in leaves the background captured, and a test that stops early can leave
    // slot 7 or 8 set, so all three are reset here.
    GirlBackBuf(2);
    SetEffectSlot(0, 7);
    SetEffectSlot(0, 8);
  }
};

TEST(ScreenScale, IntegerQuotientMatchesTheDoubleProduct) {
  // The scaling's integer form must give trunc(byte x p x 0.01) everywhere.
  for (int p = 0; p <= 100; ++p)
    for (int v = 0; v < 256; ++v) ASSERT_EQ(static_cast<int>(v * p * 0.01), v * p / 100) << v << " " << p;
}

TEST_F(ScreenFadeTest, ScaleToPercent) {
  FillSurface(kSurfBack, 200, 101, 9);
  const auto before = Copy(kSurfBack);
  // Above 100 the call is ignored, and not even the dirty rectangle is set.
  ScaleScreenToPercent(101);
  EXPECT_EQ(Copy(kSurfBack), before);
  EXPECT_FALSE(g_dirtyRect.set);
  ScaleScreenToPercent(50);
  // Fractions are cut off: 101 x 50 / 100 = 50 and 9 x 50 / 100 = 4.
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{100, 50, 4}));
  EXPECT_EQ(Corners(Dirty()), (Box4{0, 0, 800, 600}));
  GirlBackBuf(1);
  ScaleScreenToPercent(0);
  EXPECT_EQ(At(kSurfBack, 799, 599), (Rgb{0, 0, 0}));
  EXPECT_EQ(GirlBackBuf(3), nullptr) << "the daughter's background is released";
}

// Frames come faster than ticks: two calls a tick, until the fade ends.
template <typename Step>
int TicksUntilDone(Step step) {
  // Returns the ticks that passed before the finishing call. A step that moved on with each call
  // instead of each tick would finish too early and give a smaller count.
  for (int ticks = 0; ticks < 500; ++ticks) {
    for (int call = 0; call < 2; ++call)
      if (step()) return ticks;
    OnTimerTick();
  }
  // The limit of 500 ticks turns a fade that never ends into a failed comparison instead of a
  // hang.
  return -1;
}

TEST_F(ScreenFadeTest, FadeOutReachesBlackAfterTwentyPasses) {
  FillSurface(kSurfBack, 255, 128, 7);
  PrepareFadeOut();
  std::vector<int> reds;
  const int ticks = TicksUntilDone([&] {
    const uint32_t done = StepFadeOut();
    const int red = At(kSurfBack, 400, 300)[0];
    // Only changes are recorded, so passes that leave the pixel alone add nothing.
    if (reds.empty() || reds.back() != red) reds.push_back(red);
    return done;
  });
  EXPECT_EQ(ticks, 20 * 2 + 2) << "20 passes of g_fadeDelay ticks plus one wait";
  // Each scaling works on the darkened screen: 90 percent, then 80 of that...
  EXPECT_EQ(reds, (std::vector<int>{255, 229, 183, 128, 76, 38, 15, 4, 0}));
  EXPECT_EQ(At(kSurfBack, 400, 300), (Rgb{0, 0, 0}));
  EXPECT_EQ(g_fadeValue, 0);
}

TEST_F(ScreenFadeTest, FadeInComesBackFromTheBackupPage) {
  FillSurface(kSurfBack, 0, 0, 0);
  FillSurface(kSurfBackup, 200, 100, 50);
  PrepareFadeIn();
  std::vector<int> reds;
  EXPECT_EQ(TicksUntilDone([&] {
              const uint32_t done = StepFadeIn();
              const int red = At(kSurfBack, 0, 0)[0];
              if (reds.empty() || reds.back() != red) reds.push_back(red);
              return done;
            }),
            42);
  // Here nothing compounds: each level is taken from the untouched backup page, so 200 rises
  // evenly by 20.
  EXPECT_EQ(reds, (std::vector<int>{0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200}));
  EXPECT_EQ(g_fadeValue, 100);
}

TEST_F(ScreenFadeTest, FlashesEndAfterTheirWaits) {
  // White: three flashes of three waits each; colour: three waits. Each
  // ends ready to start again at once.
  for (int round = 0; round < 2; ++round) {
    // Nine waits of two ticks make 18. Unlike the fades, no closing wait is added.
    EXPECT_EQ(TicksUntilDone([] { return StepFlashWhite(); }), 9 * 2) << round;
    EXPECT_EQ(TicksUntilDone([] { return StepFlashColour(); }), 3 * 2) << round;
  }
}

TEST_F(ScreenFadeTest, FadeOutScreenCompoundsAndWaitsItsGate) {
  FillSurface(kSurfBack, 250, 100, 10);
  EXPECT_EQ(FadeOutScreen(3), 1);
  EXPECT_EQ(GetEffectSlot(8), 1);
  qvtest::Clock().AdvanceMs(150);
  // The first step scales by 10/10 and so changes nothing; the second gives 250 x 9 / 10 = 225.
  EXPECT_EQ(FadeOutScreen(1), 1);  // 10/10
  qvtest::Clock().AdvanceMs(150);
  EXPECT_EQ(FadeOutScreen(1), 1);  // 9/10
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{225, 90, 9}));
  const auto before = Copy(kSurfBack);
  qvtest::Clock().AdvanceMs(140);
  EXPECT_EQ(FadeOutScreen(1), 1);
  EXPECT_EQ(Copy(kSurfBack), before) << "before 150 ms nothing changes";
  // Two steps are done already, and the call at 140 ms does not count. Going from 10/10 down to
  // 0/10 makes 11.
  int steps = 2;
  while (GetEffectSlot(8) && steps < 50) {
    qvtest::Clock().AdvanceMs(150);
    FadeOutScreen(1);
    ++steps;
  }
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{0, 0, 0}));
}

TEST_F(ScreenFadeTest, FadeInScreenHalfWay) {
  FillSurface(kSurfBack, 201, 100, 51);
  PutSlot(513, 9, 9, 9, 1, 2, 3, 8, 0, 0);
  EXPECT_EQ(FadeInScreen(3), 1);
  // The start saves the page as the backup and blackens it; the steps then scale from that copy.
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(At(kSurfBackup, 0, 0), (Rgb{201, 100, 51}));
  // Six steps, 0/10 to 5/10, which leaves 201 x 5 / 10 = 100.
  for (int step = 0; step <= 5; ++step) {
    qvtest::Clock().AdvanceMs(100);
    ASSERT_EQ(FadeInScreen(1), 1);
  }
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{100, 50, 25}));
  TEXTSLOT t{};
  GetMyText(&t, 513);
  // The face colour of the text fades in with the picture, 255 x 5 / 10 = 127, whatever it was
  // before; the shadow keeps its values.
  EXPECT_EQ((Rgb{t.faceR, t.faceG, t.faceB}), (Rgb{127, 127, 127}));
  EXPECT_EQ((Rgb{t.shadowR, t.shadowG, t.shadowB}), (Rgb{1, 2, 3}));
  int steps = 6;
  for (;;) {
    qvtest::Clock().AdvanceMs(100);
    ++steps;
    if (!FadeInScreen(1) || steps > 50) break;
  }
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(GetEffectSlot(7), 0);
  EXPECT_EQ(At(kSurfBack, 0, 0), (Rgb{201, 100, 51}));
  EXPECT_NE(GirlBackBuf(3), nullptr) << "captured again at the end";
}

}  // namespace
