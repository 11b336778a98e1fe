/*
 * Checks drawing into the 800 by 600 screen surfaces: fills, lines, gauges, copies and the sprite
 * layer laid over a picture. The fixture makes new surfaces and empties the shared globals, each
 * test draws, and Count and Dirty read back the pixels and the changed area. Some calls take
 * screen pixels, others 640 by 480 design units that grow by 5/4. A fill ends before its right and
 * bottom edge, but the sprite union includes both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "base/surfaces.h"
#include "support/headless_env.h"

namespace {

class SurfacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    qvtest::NewScreenSurfaces();
    g_screen->Clear();
    g_spriteUnion = RECT{};
    g_bevelRect = RECT{};
    g_blinkPhase = 0;
    // An all-zero input rectangle empties the dirty union instead of being added. It comes last so
    // that nothing done during setup counts.
    RECT reset{};
    AddDirtyRect(nullptr, &reset);
  }
  void TearDown() override {
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
  }
  uint8_t* Surf(int i) { return g_screen->pixels[i]; }
  static RECT Dirty() {
    // The first argument receives the union and the second is what to add; null for the second
    // only reads.
    RECT r;
    AddDirtyRect(&r, nullptr);
    return r;
  }
  // Counts pixels of surface i equal to (r, g, b) in the given screen area.
  int Count(int i, int l, int t, int rt, int b, uint8_t red, uint8_t green, uint8_t blue) {
    int n = 0;
    for (int y = t; y < b; ++y)
      for (int x = l; x < rt; ++x) {
        const uint8_t* p = Surf(i) + PixelOffset(x, y);
        n += p[0] == blue && p[1] == green && p[2] == red;
      }
    return n;
  }
};

TEST_F(SurfacesTest, ColourBytesAreBlueGreenRedBottomUp) {
  RECT r;
  FillRect(Surf(1), SetRect(&r, 0, 0, 1, 1), 10, 20, 30);
  // (0, 0) is the first pixel of the last row.
  const uint8_t* p = Surf(1) + 599 * kRowBytes;
  EXPECT_EQ(p[0], 30);
  EXPECT_EQ(p[1], 20);
  EXPECT_EQ(p[2], 10);
  // The buffer's first byte belongs to the bottom left pixel, (0, 599), which the fill must not
  // touch.
  EXPECT_EQ(Surf(1)[0], 0);
}

struct FillCase {
  const char* name;
  RECT rect;
  int filled;      // pixels that take the colour
  RECT dirty;      // the dirty rectangle afterwards
};

TEST_F(SurfacesTest, FillRectTable) {
  // Clamped cases report the cut rectangle as dirty. The inverted one is recorded as given,
  // because the empty union starts at 800, 600, 0, 0 and takes the smaller left and top and the
  // larger right and bottom: 100, 200, 50, 100.
  const FillCase cases[] = {
      {"all zero is the whole screen", {0, 0, 0, 0}, 800 * 600, {0, 0, 800, 600}},
      {"plain", {10, 20, 30, 25}, 20 * 5, {10, 20, 30, 25}},
      {"clamped", {-5, -5, 805, 3}, 800 * 3, {0, 0, 800, 3}},
      {"clamped bottom right", {790, 590, 900, 700}, 100, {790, 590, 800, 600}},
      {"inverted fills nothing but is added", {100, 200, 50, 100}, 0, {100, 200, 50, 100}},
      {"one pixel at the last byte", {799, 0, 800, 1}, 1, {799, 0, 800, 1}},
      {"two wide", {0, 599, 2, 600}, 2, {0, 599, 2, 600}},
      {"three wide", {5, 7, 8, 9}, 6, {5, 7, 8, 9}},
      {"odd width over rows", {13, 40, 30, 47}, 17 * 7, {13, 40, 30, 47}},
      {"a whole row", {0, 300, 800, 301}, 800, {0, 300, 800, 301}},
  };
  std::vector<uint8_t> expected(kSurfaceBytes);
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each byte is one more than the last, wrapping after 250, so no pixel starts out as the fill
    // colour's bytes 3, 2, 1 and Count finds only what was filled.
    for (size_t i = 0; i < kSurfaceBytes; ++i) Surf(1)[i] = static_cast<uint8_t>(i % 251);
    std::memcpy(expected.data(), Surf(1), kSurfaceBytes);
    const RECT want = IsRectZero(c.rect) ? RECT{0, 0, 800, 600} : c.rect;
    for (int y = std::max<int>(want.top, 0); y < std::min<int>(want.bottom, 600); ++y)
      for (int x = std::max<int>(want.left, 0); x < std::min<int>(want.right, 800); ++x) {
        uint8_t* p = expected.data() + PixelOffset(x, y);
        p[0] = 3, p[1] = 2, p[2] = 1;
      }
    // Without this the union would still hold the earlier cases, the first of which is the whole
    // screen.
    RECT reset{};
    AddDirtyRect(nullptr, &reset);
    FillRect(Surf(1), &c.rect, 1, 2, 3);
    // Every byte: the colour inside, the bytes before it everywhere else.
    EXPECT_EQ(std::memcmp(Surf(1), expected.data(), kSurfaceBytes), 0);
    EXPECT_EQ(Count(1, 0, 0, 800, 600, 1, 2, 3), c.filled);
    const RECT d = Dirty();
    EXPECT_EQ(d.left, c.dirty.left);
    EXPECT_EQ(d.top, c.dirty.top);
    EXPECT_EQ(d.right, c.dirty.right);
    EXPECT_EQ(d.bottom, c.dirty.bottom);
  }
}

TEST_F(SurfacesTest, FillNullSurfaceDoesNothing) {
  RECT r;
  FillRect(nullptr, SetRect(&r, 0, 0, 10, 10), 1, 2, 3);
  FillRectScaled(nullptr, &r, 1, 2, 3);
  EXPECT_FALSE(g_dirtyRect.set);
}

TEST_F(SurfacesTest, FillRectScaledCoversScreen) {
  RECT r;
  // In design units this is the full screen: 640 * 5 / 4 = 800 and 480 * 5 / 4 = 600.
  FillRectScaled(Surf(2), SetRect(&r, 0, 0, 640, 480), 9, 9, 9);
  EXPECT_EQ(Count(2, 0, 0, 800, 600, 9, 9, 9), 800 * 600);
}

TEST_F(SurfacesTest, DirtyRectUnionResetAndFetch) {
  // Nothing added: the fetch reads all zero.
  RECT d = Dirty();
  EXPECT_TRUE(IsRectZero(d));
  RECT zero{};
  AddDirtyRect(nullptr, &zero);
  RECT a, b;
  AddDirtyRect(nullptr, SetRect(&a, 100, 50, 200, 60));
  AddDirtyRect(nullptr, SetRect(&b, 20, 300, 150, 310));
  d = Dirty();
  EXPECT_EQ(d.left, 20);
  EXPECT_EQ(d.top, 50);
  EXPECT_EQ(d.right, 200);
  EXPECT_EQ(d.bottom, 310);
  RECT out;
  // A reset that also fetches hands back the raw starting values, inverted so that a rectangle on
  // the screen replaces them. A fetch on its own gives zeros while nothing is set.
  AddDirtyRect(&out, &zero);
  EXPECT_EQ(out.left, 800);
  EXPECT_EQ(out.top, 600);
  EXPECT_EQ(out.right, 0);
  EXPECT_EQ(out.bottom, 0);
  EXPECT_FALSE(g_dirtyRect.set);
}

TEST_F(SurfacesTest, ScalingHelpers) {
  // Both directions drop the fraction, so a round trip may lose a pixel: 799 * 4 / 5 = 639.2 gives
  // 639, and 639 * 5 / 4 = 798.75 gives 798.
  EXPECT_EQ(ScaleToDesign(799), 639);
  EXPECT_EQ(ScaleToDesign(0), 0);
  EXPECT_EQ(ScaleToDesign(800), 640);
  EXPECT_EQ(ScaleToScreen(639), 798);
  EXPECT_EQ(ScaleToScreen(-3), -3);  // toward zero
  EXPECT_EQ(ScaleToScreenU16(640), 800);
  RECT r;
  ScaleRect(SetRect(&r, 1, 2, 3, 4));
  EXPECT_EQ(r.left, 1);
  EXPECT_EQ(r.top, 2);
  EXPECT_EQ(r.right, 3);
  EXPECT_EQ(r.bottom, 5);
  CellRectToPixels(SetRect(&r, 2, 10, 5, 20));
  EXPECT_EQ(r.left, 17);
  EXPECT_EQ(r.top, 11);
  EXPECT_EQ(r.right, 47);
  EXPECT_EQ(r.bottom, 20);
}

TEST_F(SurfacesTest, LinesClampAndAdd) {
  DrawHLine1(-10, 900, 700, 5, 6, 7);
  EXPECT_EQ(Count(1, 0, 599, 800, 600, 5, 6, 7), 800);
  DrawVLine3(10, 20, -4, 1, 1, 1);
  EXPECT_EQ(Count(3, 0, 0, 1, 600, 1, 1, 1), 10);
  DrawHLine2(5, 8, 3, 2, 2, 2);
  EXPECT_EQ(Count(2, 0, 3, 800, 4, 2, 2, 2), 3);
  const RECT d = Dirty();
  // The ends of a line go into the dirty rectangle as given, but its row is the clamped one: 700
  // becomes 599, and 599 + 1 = 600. Code that uses the union must expect values off the screen.
  EXPECT_EQ(d.left, -10);
  EXPECT_EQ(d.right, 900);
  EXPECT_EQ(d.bottom, 600);
}

TEST_F(SurfacesTest, GaugeSplitsAndRequestsRepaint) {
  qvtest::Host().pending = {};
  RECT r;
  // The bar of 80 by 8 design units becomes 100 by 10 pixels, and the value 40 puts the split at
  // column 50, with 500 pixels on each side. The last argument selects the pair of colours.
  DrawGauge(Surf(1), SetRect(&r, 0, 0, 80, 8), 40, 1);
  EXPECT_EQ(Count(1, 0, 0, 50, 10, 220, 120, 220), 500);
  EXPECT_EQ(Count(1, 50, 0, 100, 10, 190, 190, 210), 500);
  DrawGauge(Surf(1), &r, 40, 0);
  EXPECT_EQ(Count(1, 0, 0, 50, 10, 220, 110, 110), 500);
  EXPECT_EQ(Count(1, 50, 0, 100, 10, 190, 130, 130), 500);
  EXPECT_EQ(qvtest::Host().pending.right, 800);
}

TEST_F(SurfacesTest, BlinkBoxPhases) {
  RECT r;
  SetRect(&r, 0, 0, 8, 8);
  // The phase has four steps, two light and two dark, and moves on with each draw. Five draws from
  // 0 therefore end on light with the phase at 1.
  const bool light[] = {true, true, false, false, true};
  for (bool l : light) {
    DrawBlinkBox(Surf(1), &r);
    if (l) {
      EXPECT_EQ(Count(1, 0, 0, 10, 10, 190, 190, 210), 100);
    }
    else EXPECT_EQ(Count(1, 0, 0, 10, 10, 170, 120, 120), 100);
  }
  EXPECT_EQ(g_blinkPhase, 1);
}

TEST_F(SurfacesTest, CopiesAndBevelRestore) {
  RECT r;
  FillRect(Surf(2), SetRect(&r, 0, 0, 0, 0), 4, 4, 4);
  // The rectangle is in design units: 8 to 16 becomes 10 to 20, hence 100 pixels.
  CopyScreenRect(Surf(1), Surf(2), SetRect(&r, 8, 8, 16, 16));
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 4, 4, 4), 100);
  CopyScreenRectXY(Surf(4), Surf(2), 0, 0, 0, 0);
  EXPECT_EQ(Count(4, 0, 0, 800, 600, 4, 4, 4), 800 * 600);
  std::memset(Surf(1), 0, kSurfaceBytes);
  RestoreBevelArea(1);  // empty bevel rectangle: nothing
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 4, 4, 4), 0);
  // The bevel rectangle is in screen pixels; cut at the edges it leaves columns 790 to 799 and
  // rows 590 to 599.
  SetRect(&g_bevelRect, 790, 590, 820, 620);
  RestoreBevelArea(1);
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 4, 4, 4), 100);
  RestoreBevelArea(0);
  EXPECT_TRUE(IsRectZero(g_bevelRect));
}

TEST_F(SurfacesTest, CompositeKeysOnExactGreen) {
  RECT r;
  FillRect(Surf(1), SetRect(&r, 0, 0, 0, 0), 7, 7, 7);
  FillRect(Surf(3), &r, 0, 255, 0);
  FillRect(Surf(3), SetRect(&r, 10, 10, 12, 12), 0, 255, 1);  // near green: drawn
  FillRect(Surf(3), SetRect(&r, 12, 10, 14, 12), 1, 255, 0);
  SetRect(&g_spriteUnion, 10, 10, 20, 20);
  CompositeSpriteLayer(1);
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 0, 255, 1), 4);
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 1, 255, 0), 4);
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 7, 7, 7), 800 * 600 - 8);
  // With 0 the call erases: the area of the union goes back to the key colour and the union is
  // emptied.
  CompositeSpriteLayer(0);
  EXPECT_TRUE(IsRectZero(g_spriteUnion));
  EXPECT_EQ(Count(3, 10, 10, 20, 20, 0, 255, 0), 100);
}

TEST_F(SurfacesTest, CompositeClampsAUnionPastTheEdges) {
  RECT r;
  FillRect(Surf(3), SetRect(&r, 0, 0, 0, 0), 3, 3, 3);
  SetRect(&g_spriteUnion, -50, -50, 900, 700);
  CompositeSpriteLayer(1);  // ASan catches a read past the surfaces
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 3, 3, 3), 800 * 600);
  CompositeSpriteLayer(0);
  EXPECT_EQ(Count(3, 0, 0, 800, 600, 0, 255, 0), 800 * 600);
}

TEST_F(SurfacesTest, CompositeDrawsEveryPixelButTheKeyAcrossRunsAndEdges) {
  // Runs of key, of near-key and of colours, of lengths that fall across
  // any grouping of the pixels a row is worked in.
  const uint8_t kinds[][3] = {{0, 255, 0}, {1, 255, 0}, {0, 254, 0}, {0, 255, 1}, {0, 0, 0}, {9, 200, 31}};
  // A fixed seed gives the same picture on every run, so a failure can be repeated. The high bits
  // are used because the low bits of such a sequence repeat quickly.
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 16; };
  uint8_t* sprite = Surf(3);
  for (size_t at = 0; at < kSurfaceBytes;) {
    const uint32_t kind = next() % 6, run = 1 + next() % (kind == 0 ? 60 : 20);
    for (uint32_t i = 0; i < run && at < kSurfaceBytes; ++i, at += 3) std::memcpy(sprite + at, kinds[kind], 3);
  }
  for (size_t i = 0; i < kSurfaceBytes; ++i) Surf(1)[i] = static_cast<uint8_t>(next());
  const std::vector<uint8_t> before(Surf(1), Surf(1) + kSurfaceBytes);
  // Both far edges are included: {100, 50, 100, 50} is one pixel and {785, 100, 799, 100} is 15
  // pixels up to the right edge. Two of the others pass the bottom or the left edge and must be
  // clamped.
  const RECT unions[] = {{0, 0, 799, 599}, {3, 7, 402, 9}, {16, 1, 31, 2}, {17, 590, 31, 640}, {-9, 0, 14, 3},
                         {785, 100, 799, 100}, {100, 50, 100, 50}};
  for (const RECT& u : unions) {
    std::memcpy(Surf(1), before.data(), kSurfaceBytes);
    g_spriteUnion = u;
    CompositeSpriteLayer(1);
    std::vector<uint8_t> want = before;
    for (int y = std::max(u.top, 0); y <= std::min(u.bottom, kScreenH - 1); ++y)
      for (int x = std::max(u.left, 0); x <= std::min(u.right, kScreenW - 1); ++x) {
        const uint8_t* p = sprite + PixelOffset(x, y);
        if (!(p[0] == 0 && p[1] == 255 && p[2] == 0)) std::memcpy(want.data() + PixelOffset(x, y), p, 3);
      }
    EXPECT_EQ(std::memcmp(Surf(1), want.data(), kSurfaceBytes), 0)
        << "union " << u.left << "," << u.top << " - " << u.right << "," << u.bottom;
  }
}

TEST_F(SurfacesTest, CompositeIncludesRightColumnAndBottomRow) {
  RECT r;
  FillRect(Surf(3), SetRect(&r, 0, 0, 0, 0), 3, 3, 3);
  SetRect(&g_spriteUnion, 5, 5, 6, 6);
  CompositeSpriteLayer(1);
  EXPECT_EQ(Count(1, 0, 0, 800, 600, 3, 3, 3), 4);
}

TEST_F(SurfacesTest, ClearBlacksEverythingAndRequestsRepaint) {
  RECT r;
  FillRect(Surf(3), SetRect(&r, 0, 0, 0, 0), 0, 255, 0);
  qvtest::Host().pending = {};
  // Clear leaves the sprite layer black, not key green, and black counts as a drawn colour, so the
  // layer needs filling with the key before it is composited or it covers the picture.
  g_screen->Clear();
  EXPECT_EQ(Count(3, 0, 0, 800, 600, 0, 0, 0), 800 * 600);
  EXPECT_EQ(qvtest::Host().pending.right, 800);
  EXPECT_EQ(qvtest::Host().pending.bottom, 600);
}

}  // namespace
