/*
 * Tests saving rectangles of the back surface into numbered slots and putting them back. SaveBuf
 * takes a rectangle in 640 by 480 coordinates and stores the matching 800 by 600 pixels, and
 * LoadBuf copies them back, empties the slot and then runs that slot's own clean-up of overlay
 * flags, text groups or sprites. The slots, screen and text groups are globals, so the fixture
 * builds them before a test and tears them down after it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/surfaces.h"
#include "gfx/save_buf.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_slots.h"

namespace {

class SaveBufTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    qvtest::NewScreenSurfaces();
    // The i / 2400 term adds 1 for each run of 2400 bytes, so a run starts 161 above the last
    // modulo 256 (16800 leaves 160, plus 1) and the pattern recurs only after 256 runs. Without it
    // runs would recur every 8, and a restore shifted by 8 of them could pass.
    for (size_t i = 0; i < kSurfaceBytes; ++i) Back()[i] = static_cast<uint8_t>(i * 7 + i / 2400);
    FreeAllTextGroups();
  }
  void TearDown() override {
    // A nonzero second argument empties all slots, so pixels left by one test cannot reach the
    // next.
    LoadBuf(0, 1);
    FreeAllTextGroups();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
  }
  uint8_t* Back() { return g_screen->pixels[kSurfBack]; }
  std::string Boxes() {
    std::string all;
    for (const auto& b : qvtest::Host().boxes) all += b.text + "\n";
    return all;
  }
};

TEST_F(SaveBufTest, WholeScreenSaveAndRestore) {
  const std::vector<uint8_t> before(Back(), Back() + kSurfaceBytes);
  SaveBuf(0, 0, 640, 480, 0);
  const SaveBufSlot& s = g_saveBufSlots[0];
  ASSERT_NE(s.pixels, nullptr);
  EXPECT_EQ(s.right, 800);
  EXPECT_EQ(s.bottom, 600);
  // Rows top to bottom: the first saved row is screen row 0.
  EXPECT_EQ(std::memcmp(s.pixels.get(), Back() + PixelOffset(0, 0), kRowBytes), 0);
  std::memset(Back(), 0, kSurfaceBytes);
  RECT zero{};
  // Goes in before the restore, so that the 800 by 600 read back below comes from LoadBuf.
  AddDirtyRect(nullptr, &zero);
  LoadBuf(0, 0);
  EXPECT_EQ(std::memcmp(Back(), before.data(), kSurfaceBytes), 0);
  EXPECT_EQ(g_saveBufSlots[0].pixels, nullptr);
  RECT d;
  AddDirtyRect(&d, nullptr);
  EXPECT_EQ(d.right, 800);
  EXPECT_EQ(d.bottom, 600);
}

TEST_F(SaveBufTest, RectanglesScaleByTruncation) {
  // Edges scale by 5/4, not sizes: left 3.75 becomes 3 and right is (3 + 5) * 1.25 = 10, where
  // scaling the width alone would give 3 + 6 = 9.
  SaveBuf(3, 4, 5, 6, 2);
  const SaveBufSlot& s = g_saveBufSlots[2];
  EXPECT_EQ(s.left, 3);
  EXPECT_EQ(s.right, 10);
  EXPECT_EQ(s.top, 5);
  EXPECT_EQ(s.bottom, 12);
}

TEST_F(SaveBufTest, RefusalsChangeNothing) {
  struct Case {
    const char* name;
    int32_t x, y, w, h;
  };
  // The first two cases pass the limit by one: 600 + 41 = 641 and 470 + 11 = 481.
  const Case cases[] = {
      {"past the right edge", 600, 0, 41, 10}, {"past the bottom", 0, 470, 10, 11},
      {"negative position", -8, 0, 10, 10},    {"empty", 10, 10, 0, 10},
      {"negative size", 10, 10, 10, -5},
  };
  for (const Case& c : cases) {
    SaveBuf(c.x, c.y, c.w, c.h, 7);
    EXPECT_EQ(g_saveBufSlots[7].pixels, nullptr) << c.name;
  }
  *g_screen->overlayFlags = 0x3000;
  LoadBuf(8, 0);  // empty slot: no clean-up
  // 0x3000 holds just the bits slot 8 clears after a real restore, so a clean-up run by mistake
  // would show here.
  EXPECT_EQ(*g_screen->overlayFlags, 0x3000u);
  SaveBuf(0, 0, 8, 8, 25);
  LoadBuf(25, 0);
  EXPECT_NE(Boxes().find("SaveBuf() num Max Over [25]"), std::string::npos);
  EXPECT_NE(Boxes().find("LoadBuf() num Max Over [25]"), std::string::npos);
}

TEST_F(SaveBufTest, ALargerRectangleIntoAUsedSlot) {
  SaveBuf(0, 0, 8, 8, 3);
  SaveBuf(0, 0, 640, 480, 3);  // ASan: the small buffer is never overrun
  ASSERT_NE(g_saveBufSlots[3].pixels, nullptr);
  EXPECT_GE(g_saveBufSlots[3].capacity, kSurfaceBytes);
  const std::vector<uint8_t> before(Back(), Back() + kSurfaceBytes);
  std::memset(Back(), 1, kSurfaceBytes);
  LoadBuf(3, 0);
  EXPECT_EQ(std::memcmp(Back(), before.data(), kSurfaceBytes), 0);
}

TEST_F(SaveBufTest, CleanUpBySlot) {
  struct Case {
    uint32_t slot;
    uint32_t bitsCleared;
    char* (*freed)(uint8_t);  // a group freed by the clean-up, or null
    char* (*cleared)(uint8_t);  // a group cleared by it, or null
  };
  const Case cases[] = {
      {1, 0x400 | 0x2000 | 0x800 | 0x4000 | 0x8000 | 0x1000, nullptr, StatValueTexts},
      {2, 0x10000 | 0x20000 | 0x1000 | 0x2000, ItemCellTexts, StatSubValueTexts},
      {4, 0x80000, ScheduleTexts, nullptr},
      {5, 0x10000 | 0x20000, ItemNumberTexts, nullptr},
      {6, 0x10000 | 0x20000, ItemCellTexts, nullptr},
      {8, 0x1000 | 0x2000, nullptr, StatValueTexts},
      {9, 0x1000 | 0x2000, nullptr, StatSubValueTexts},
      {11, 0, nullptr, StatusCardTexts},
      {12, 0, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    StatValueTexts(16);
    StatSubValueTexts(16);
    ItemNumberTexts(39);
    ItemCellTexts(39);
    ScheduleTexts(32);
    StatusCardTexts(6);
    // The mark makes the space expected below proof of clearing.
    std::memcpy(StatValueTexts(0), "S", 1);
    std::memcpy(StatSubValueTexts(0), "S", 1);
    std::memcpy(StatusCardTexts(0), "S", 1);
    *g_screen->overlayFlags = 0xFFFFFFFF;
    SaveBuf(0, 0, 8, 8, c.slot);
    LoadBuf(c.slot, 0);
    // Starting from all bits set also catches a bit cleared in excess: slot 2 clears 0x33000 and
    // must leave 0xFFFCCFFF.
    EXPECT_EQ(*g_screen->overlayFlags, ~c.bitsCleared);
    if (c.freed) {
      EXPECT_EQ(c.freed(0), nullptr);
    }
    if (c.cleared) {
      ASSERT_NE(c.cleared(0), nullptr);
      EXPECT_EQ(c.cleared(0)[0], ' ');
    }
  }
}

TEST_F(SaveBufTest, Slot14EmptiesTheSpriteUnion) {
  SetRect(&g_spriteUnion, 10, 10, 20, 20);
  SaveBuf(0, 0, 8, 8, 14);
  LoadBuf(14, 0);
  EXPECT_TRUE(IsRectZero(g_spriteUnion));
  // Pixel (15, 15) lies inside the old union.
  const uint8_t* p = g_screen->pixels[kSurfSprite] + PixelOffset(15, 15);
  EXPECT_EQ(p[1], 255);
}

TEST_F(SaveBufTest, FreeAllEmptiesEverySlot) {
  for (uint32_t i = 0; i < kSaveBufSlots; ++i) SaveBuf(0, 0, 8, 8, i);
  LoadBuf(0, 1);
  for (const SaveBufSlot& s : g_saveBufSlots) EXPECT_EQ(s.pixels, nullptr);
}

TEST_F(SaveBufTest, NoBackBuffer) {
  // Only the surfaces go; g_screen itself must stay, since TearDown calls Release on it again.
  g_screen->Release();
  SaveBuf(0, 0, 8, 8, 1);
  EXPECT_NE(Boxes().find("SaveBuf() image取得失敗"), std::string::npos);
  LoadBuf(1, 0);
  EXPECT_NE(Boxes().find("LoadBuf() image取得失敗"), std::string::npos);
}

TEST(SaveIcon, Kind) {
  SetSaveIconKind(3);
  EXPECT_EQ(g_saveIcon, 1);
  SetSaveIconKind(1);
  EXPECT_EQ(g_saveIcon, 5);
}

}  // namespace
