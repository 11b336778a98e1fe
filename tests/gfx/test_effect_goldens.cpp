// The effects on the sample set, compared with golden pictures.
#include "app/golden.h"
#include "base/timer.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/picture_fixture.h"
#include "gfx/screen_fades.h"
#include "sim/calendar.h"

namespace {

// The sample set is written once for the suite, and each test enters that folder for its own run,
// so tests must leave the files as they found them.
class EffectGolden : public qvtest::ScreenFixture {
 protected:
  static void SetUpTestSuite() {
    root_ = new std::string(qvtest::MakeTempDir("effectsample"));
    sampledata::MakeFolders(*root_);
    ASSERT_TRUE(sampledata::WritePictureSet(*root_));
  }
  static void TearDownTestSuite() {
    delete root_;
    root_ = nullptr;
  }
  void SetUp() override {
    ScreenFixture::SetUp();
    in_ = std::make_unique<qvtest::InFolder>(*root_);
  }
  // Frees the dress change and the background buffer, which live outside the fixture, before
  // leaving the folder their pictures came from.
  void TearDown() override {
    GirlClothAll(0, 2, 0);
    GirlBackBuf(2);
    SetEffectSlot(0, 7);
    g_girlStage = 0;
    in_.reset();
  }
  static std::string* root_;
  std::unique_ptr<qvtest::InFolder> in_;
};
std::string* EffectGolden::root_ = nullptr;

TEST_F(EffectGolden, LandscapeFadeWithTheDaughter) {
  // The picture lands at (18, 91) and is 500 x 420, which gives the golden rectangle below its far
  // corner: 18 + 500 = 518, 91 + 420 = 511.
  ASSERT_TRUE(DirectPng2(208, 500, 420, 18, 91, 0));
  g_girlStage = 3;
  g_girlseason = 2;
  g_girlcondi = 1;
  ASSERT_TRUE(LandScapeMix(204, 205, 15, 2));
  qvtest::ExpectGolden("effect_landscape_fade", g_screen->pixels[kSurfBack], 18, 91, 518, 511);
  // TearDown resets the stage but not this value, so the test puts it back itself.
  g_girlseason = 1;
}

TEST_F(EffectGolden, DressChangeHalfRevealed) {
  FillSurface(kSurfBack, 90, 140, 200);
  GirlBackBuf(1);
  ASSERT_EQ(GirlClothAll(221, 1, 21), 1);
  // A full reveal takes 20 frames of 50 ms, so after ten the change is still running and the step
  // returns 1.
  for (int frame = 0; frame < 10; ++frame) {
    qvtest::Clock().AdvanceMs(50);
    ASSERT_EQ(GirlClothAll(0, 3, 0), 1);
  }
  qvtest::ExpectGolden("effect_dress_change_frame10", g_screen->pixels[kSurfBack], 32, 51, 632, 551);
}

TEST_F(EffectGolden, FadeInScreenAtHalfBrightness) {
  ASSERT_TRUE(DirectPng2(27, 800, 600, 0, 0, 0));
  ASSERT_EQ(FadeInScreen(3), 1);
  for (int step = 0; step <= 5; ++step) {
    qvtest::Clock().AdvanceMs(100);
    ASSERT_EQ(FadeInScreen(1), 1);
  }
  qvtest::ExpectGolden("effect_fade_in_half", g_screen->pixels[kSurfBack]);
}

}  // namespace
