#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/callees.h"
#include "app/golden.h"
#include "app/main_frame.h"
#include "app/surfaces.h"
#include "gfx/planar_blits.h"
#include "platform/big5.h"
#include "support/headless_env.h"
#include "ui/boxed_fields.h"
#include "ui/text_groups.h"
#include "ui/text_puts.h"
#include "ui/text_slots.h"

namespace {

constexpr plat::Rect kWhole{0, 0, 800, 600};

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    g_screen = new CScreenSurfaces();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    g_putRings = {};  // every test starts its rings at 0, whatever ran before
    FreeAllTextGroups();
    g_fullRefresh = 0;
    g_showSolidPage = 0;
    g_spriteUnion = RECT{};
    g_bevelRect = RECT{};
    MenuTextMode(0xFF);
    RECT all{};
    FillRect(Surf(kSurfBack), &all, 170, 120, 120);
    FillRect(Surf(kSurfSprite), &all, 0, 255, 0);
  }
  void TearDown() override {
    FreeAllTextGroups();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
    g_showSolidPage = 0;
  }
  uint8_t* Surf(int i) { return g_screen->pixels[i]; }
  const uint8_t* Shown() { return qvtest::Host().shown.data(); }
  void Paint() { frame.OnPaint(kWhole); }
  void Flag(uint32_t bits) { *g_screen->overlayFlags |= bits; }
  // Pixels of the shown picture in the rows y0..y1-1 that differ from c.
  int Ink(int y0, int y1, uint8_t r, uint8_t g, uint8_t b) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < 800; ++x) {
        const uint8_t* p = Shown() + PixelOffset(x, y);
        n += !(p[0] == b && p[1] == g && p[2] == r);
      }
    return n;
  }
  CMainFrame frame;
};

TEST_F(PaintTest, ThreePassAndShadowedGroups) {
  NewGameTexts(6);
  *g_screen->overlayFlags = 0x1;
  PutSlot(1, 255, 240, 200, 60, 40, 20, 10, 40, 40);
  std::memcpy(NewGameTexts(10), B5("請輸入名字 Name"), std::strlen(B5("請輸入名字 Name")));
  PlateTexts(10);
  MapLabelTexts(2);
  g_textSlots[TextSlotIndex(0x100000A)].s = 10;
  PutPlateText(10, 100, B5("名牌"));
  g_textSlots[TextSlotIndex(0x800002)].s = 12;
  PutMapLabel(40, 100, B5("城堡 Castle"));
  Paint();
  qvtest::ExpectGolden("paint_three_pass", Shown(), 0, 0, 600, 240);
  // The shadow pass shows below the face; the plate's black ring around it.
  EXPECT_GT(800 * 26 - Ink(40, 66, 60, 40, 20), 0);
  EXPECT_GT(800 * 30 - Ink(170, 200, 0, 0, 0), 0);
}

TEST_F(PaintTest, MenuItemsWithOneHighlighted) {
  MenuItemTexts(20);
  PutMenuItemText(30, 120, 0, B5("上課"));
  PutMenuItemText(30, 120, 1, B5("打工 Work"));
  PutMenuItemText(30, 120, 2, B5("休息"));
  MenuTextMode(1);
  Paint();
  qvtest::ExpectGolden("paint_menu_items", Shown(), 280, 140, 480, 240);
  // The highlight goes to the surface paint draws into.
  const uint8_t* p = Surf(kSurfBack) + PixelOffset(297, 174);
  EXPECT_EQ(p[2], 100);
  EXPECT_EQ(p[1], 205);
  EXPECT_EQ(p[0], 245);
}

TEST_F(PaintTest, FullRefreshShowsTheBackupPageWithoutText) {
  RECT all{};
  FillRect(Surf(kSurfBackup), &all, 20, 30, 40);
  NewGameTexts(6);
  std::memcpy(NewGameTexts(10), "skipped", 7);
  PutSlot(1, 255, 255, 255, 0, 0, 0, 10, 40, 40);
  MenuItemTexts(20);
  MainWindowTexts(7);
  PutMenuItemText(30, 120, 0, "menu");
  TextMainWindow(53, 140, "window");
  g_fullRefresh = 1;
  Paint();
  EXPECT_EQ(g_fullRefresh, 0);
  EXPECT_EQ(std::memcmp(Shown(), Surf(kSurfBackup), kSurfaceBytes), 0);
  EXPECT_EQ(Ink(0, 600, 20, 30, 40), 0);
}

TEST_F(PaintTest, SolidPageShowsTheBackupPageWithItsText) {
  RECT all{};
  FillRect(Surf(kSurfBackup), &all, 0, 0, 80);
  NarrationTexts(5);
  PutNarrationLine(4, 276, B5("那一年，王國迎來了和平。"));
  g_showSolidPage = 1;
  Paint();
  qvtest::ExpectGolden("paint_solid_page", Shown(), 0, 360, 400, 440);
  const uint8_t* back = Surf(kSurfBack) + PixelOffset(50, 400);
  EXPECT_EQ(back[0], 0);  // the narration's black area, no text burned in
  EXPECT_GT(Ink(395, 420, 0, 0, 80), 0);
}

TEST_F(PaintTest, StaffRollBounds) {
  StaffRollTexts(70);
  for (int i = 0; i < 4; ++i) TextStaffRoll(0, 20 * i, "STAFF ROLL");
  const int32_t ys[] = {100, 101, 499, 500};
  for (int i = 0; i < 4; ++i) g_textSlots[TextSlotIndex(0x400001 + i)].y = ys[i];
  // Lines at y 100 and 500 are not drawn; 101 and 499 are.
  g_textSlots[TextSlotIndex(0x400001)].x = 100;
  g_textSlots[TextSlotIndex(0x400002)].x = 400;
  g_textSlots[TextSlotIndex(0x400003)].x = 100;
  g_textSlots[TextSlotIndex(0x400004)].x = 400;
  Flag(0x400000);
  RECT all{};
  FillRect(Surf(kSurfBack), &all, 0, 0, 0);
  Paint();
  auto inkAt = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += Shown()[PixelOffset(x, y) + 1] != 0;
    return n;
  };
  EXPECT_EQ(inkAt(100, 300, 100, 120), 0);
  EXPECT_GT(inkAt(400, 600, 101, 121), 0);
  EXPECT_GT(inkAt(100, 300, 499, 519), 0);
  EXPECT_EQ(inkAt(400, 600, 500, 520), 0);
  qvtest::ExpectGolden("paint_staff_roll", Shown(), 100, 90, 600, 530);
}

TEST_F(PaintTest, AFreedGroupDrawsNothingWithItsBitSet) {
  StatValueTexts(16);
  PutStatValue(10, 100, "123");
  StatValueTexts(17);
  Flag(0x1000 | 0x80 | 0x40000);
  Paint();
  EXPECT_EQ(Ink(0, 600, 170, 120, 120), 0);
}

TEST_F(PaintTest, ABufferWithoutItsNulIsReadOnlyToItsEnd) {
  ProloguePageTexts(4);
  std::memset(ProloguePageTexts(0), 'A', 65);  // a scene wrote it directly (ASan)
  PutSlot(0x40, 255, 255, 255, 0, 0, 0, 8, 0, 100);
  Paint();
  EXPECT_GT(Ink(100, 116, 170, 120, 120), 0);
}

TEST_F(PaintTest, NoFlagsStillCompositesAndRestoresTheBevel) {
  RECT r;
  FillRect(Surf(kSurfSprite), SetRect(&r, 10, 10, 20, 20), 255, 0, 0);
  SetRect(&g_spriteUnion, 10, 10, 20, 20);
  RECT all{};
  FillRect(Surf(kSurfBackground), &all, 1, 2, 3);
  SetRect(&g_bevelRect, 300, 300, 310, 310);
  Paint();
  const uint8_t* sprite = Shown() + PixelOffset(15, 15);
  EXPECT_EQ(sprite[2], 255);
  const uint8_t* bevel = Shown() + PixelOffset(305, 305);
  EXPECT_EQ(bevel[0], 3);
  EXPECT_EQ(Ink(100, 200, 170, 120, 120), 0);
  ASSERT_FALSE(qvtest::Host().presented.empty());
  EXPECT_EQ(qvtest::Host().presented.back().right, 800);
}

TEST_F(PaintTest, OnlyTheUpdateRectangleIsPresented) {
  RECT all{};
  FillRect(Surf(kSurfBack), &all, 9, 9, 9);
  std::fill(qvtest::Host().shown.begin(), qvtest::Host().shown.end(), 0);
  frame.OnPaint({10, 10, 20, 20});
  EXPECT_EQ(Shown()[PixelOffset(15, 15)], 9);
  EXPECT_EQ(Shown()[PixelOffset(25, 15)], 0);
}

TEST_F(PaintTest, StatusCardAndParameterGroups) {
  StatusCardTexts(6);
  ParamValueTexts(5);
  StatValueTexts(16);
  ParamLabelTexts(3);
  PutCardLevelLabel(2, 10);
  PutCardLevel(8, 10, "12");
  PutCardGoldLabel(2, 30);
  PutCardValue(8, 30, "999");
  PutCardTitle(2, 50, B5("見習騎士"));
  PutCardName(2, 70, B5("克蕾爾"));
  PutParamValue0(2, 100, "16");
  PutStatValue(2, 130, "100");
  PutParamLabel(2, 150, B5("體力"));
  Paint();
  qvtest::ExpectGolden("paint_card", Shown(), 0, 40, 250, 260);
}

}  // namespace

namespace {

TEST_F(PaintTest, SolidPageThenTheBackBufferAgain) {
  ShowSolidPage(2);
  Paint();
  EXPECT_EQ(Ink(0, 600, 240, 240, 100), 0);  // the whole picture is the yellow page
  RECT none{};
  AddDirtyRect(nullptr, &none);
  ShowSolidPage(4);
  EXPECT_EQ(g_showSolidPage, 0);
  RECT dirty{};
  AddDirtyRect(&dirty, nullptr);
  EXPECT_EQ(dirty.right - dirty.left, kScreenW);
  EXPECT_EQ(dirty.bottom - dirty.top, kScreenH);
  Paint();
  EXPECT_EQ(Ink(0, 600, 170, 120, 120), 0);  // the back buffer
}

}  // namespace
