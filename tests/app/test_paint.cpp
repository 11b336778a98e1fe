#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/golden.h"
#include "app/main_frame.h"
#include "app/paint_text.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/planar_blits.h"
#include "image_content.h"
#include "platform/big5.h"
#include "platform/text.h"
#include "sim/data_area.h"
#include "support/headless_env.h"
#include "text/boxed_fields.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"
#include "ui/printed_name.h"

namespace {

constexpr plat::Rect kWhole{0, 0, 800, 600};

class PaintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    qvtest::NewScreenSurfaces();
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

// Names the bracket shows, from the new-game image: the longest full name
// of its fighters, and the daughter's family name of one character.
struct CastNames {
  std::string longest, single;
};
CastNames BracketNamesOfTheCast() {
  CastNames out;
  std::vector<uint8_t> image, area(kDataAreaSize);
  if (!sampledata::BuildWindow1(image)) return out;
  uint8_t* const saved = g_dataArea;
  g_dataArea = area.data();
  std::memcpy(area.data() + kImageOffset, image.data(), image.size());
  if (ParseDataArea() == 0) {
    for (uint32_t i = 1; i <= 23; ++i) {
      const std::string name = PrintedFullName(GetPersonRecord(PersonIndex(i)));
      if (name.size() > out.longest.size()) out.longest = name;
    }
    out.single = AreaText(RecWord(GetPersonRecord(PersonIndex(0)), kRecFamilyName));
  }
  g_dataArea = saved;
  return out;
}

// A bracket name whose highlight changes is shown whole in its new colour,
// from its first pixel to its last: what the put marks changed is repainted,
// in whatever font the bracket's first slot gives.
TEST_F(PaintTest, ABracketNameChangesColourWhole) {
  const CastNames names = BracketNamesOfTheCast();
  ASSERT_GT(names.longest.size(), 8u);
  ASSERT_EQ(names.single.size(), 2u);
  const struct {
    const char* name;
    const char* text;
    uint32_t from, to;
    uint8_t s;  // of the first slot
  } cases[] = {
      {"full-width, lit", names.longest.c_str(), 0, 1, 10},
      {"full-width, plain again", names.longest.c_str(), 1, 0, 10},
      {"half-width", "Fighter", 0, 1, 10},
      {"one character", names.single.c_str(), 0, 1, 10},
      {"a larger first slot", names.longest.c_str(), 0, 1, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    BracketNameTexts(24);
    PutBracketName(61, 372, c.from, c.text);
    SlotRecord(kBracketNameSlot)->s = c.s;
    Paint();
    const auto isFace = [](const uint8_t* p, uint32_t lit) {
      return lit ? p[2] == 50 && p[1] == 120 && p[0] == 255 : p[2] == 255 && p[1] == 255 && p[0] == 255;
    };
    std::vector<size_t> ink;
    for (size_t i = 0; i < kSurfaceBytes; i += 3)
      if (isFace(Shown() + i, c.from)) ink.push_back(i);
    ASSERT_GT(ink.size(), 20u);
    RECT none{};
    AddDirtyRect(nullptr, &none);
    PutBracketName(61, 372, c.to, c.text);
    RECT d;
    AddDirtyRect(&d, nullptr);
    frame.OnPaint({d.left, d.top, d.right, d.bottom});
    size_t old = 0;
    for (size_t i : ink) old += !isFace(Shown() + i, c.to);
    EXPECT_EQ(old, 0u) << "of " << ink.size() << " pixels";
  }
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

// Every group's font (height and width from the slot's s) and its passes, as
// paint draws them, against the same text drawn directly at the positions
// and in the colours the group should use.
struct Pass {
  int32_t x, y;
  bool shadow;
};
struct FontCase {
  const char* name;
  uint32_t bit;
  char* (*manager)(uint8_t);
  uint8_t alloc, op;
  TextSlotId slot;  // font and colour, placed at (kX, kY)
  TextSlotId at;    // 0, or a second slot at (kX, kY) that gives the position
  int hS, hAdd, wS, wAdd;  // height hS * s + hAdd, width wS * s + wAdd
  std::vector<Pass> passes;
};
constexpr int32_t kX = 100, kY = 200;
constexpr uint8_t kS = 10;
const std::vector<Pass> kFace{{kX, kY, false}};

TEST_F(PaintTest, EveryGroupsFontAndPasses) {
  const FontCase cases[] = {
      {"new-game title", 0x1, NewGameTexts, 6, 10, 1, 0, 2, 0, 1, 0,
       {{kX, kY + 2, true}, {kX, kY + 1, false}, {kX, kY, false}}},
      {"new-game lines", 0x40000000, NewGameTexts, 6, 1, 0x40000001, 0x4000000D, 2, 0, 0, 0,
       {{kX, kY + 2, true}, {kX, kY + 1, false}, {kX, kY, false}}},
      {"new-game field 8", 0x4, NewGameTexts, 6, 8, 4, 0, 2, 0, 1, 0, {{kX, kY, true}, {kX, kY - 1, false}}},
      {"new-game field 9", 0x8, NewGameTexts, 6, 9, 8, 0, 2, 0, 1, 0, {{kX, kY + 1, true}, {kX, kY, false}}},
      {"new-game years", 0x10, NewGameTexts, 6, 13, 0x10, 0, 2, 0, 1, 0,
       {{170, 406, false}, {420, 406, false}, {670, 406, false}}},
      {"new-game note", 0x20, NewGameTexts, 6, 14, 0x10, 0, 0, 14, 0, 7, {{35, 90, false}}},
      {"prologue page", 0x40, ProloguePageTexts, 4, 0, 0x40, 0, 2, 0, 1, 0, kFace},
      {"calendar grid", 0x100, CalendarGridTexts, 4, 0, 0x100, 0, 2, 0, 1, 0, {{194, 344, false}}},
      {"card 0x201", 0x200, StatusCardTexts, 6, 0, 0x201, 0, 2, 0, 1, 0, kFace},
      {"card 0x202", 0x200, StatusCardTexts, 6, 1, 0x202, 0, 2, 0, 0, 0, kFace},
      {"card 0x203", 0x200, StatusCardTexts, 6, 2, 0x203, 0, 2, 0, 1, 0, kFace},
      {"card 0x204", 0x200, StatusCardTexts, 6, 3, 0x204, 0, 2, 0, 0, 0, kFace},
      {"card 0x205", 0x200, StatusCardTexts, 6, 4, 0x205, 0, 2, 0, 0, 0, {{kX + 1, kY + 1, true}, {kX, kY, false}}},
      {"card 0x206", 0x200, StatusCardTexts, 6, 5, 0x206, 0, 2, 0, 0, 0, {{kX + 1, kY + 1, true}, {kX, kY, false}}},
      {"param value 0", 0x400, ParamValueTexts, 5, 0, 0x401, 0, 2, 1, 2, 0, kFace},
      {"param value 1", 0x400, ParamValueTexts, 5, 1, 0x402, 0, 2, 0, 0, 0, kFace},
      {"param numbers", 0x800, ParamNumberTexts, 16, 0, 0x801, 0, 2, 0, 0, 0, kFace},
      {"stat values", 0x1000, StatValueTexts, 16, 0, 0x1001, 0, 2, 0, 0, 0, kFace},
      {"stat sub-values", 0x2000, StatSubValueTexts, 16, 0, 0x2001, 0, 2, 0, 0, 0, kFace},
      {"param labels", 0x4000, ParamLabelTexts, 3, 0, 0x4000, 0, 2, 0, 0, 0, kFace},
      {"param title", 0x8000, ParamTitleText, 1, 0, 0x8000, 0, 2, 0, 0, 0, kFace},
      {"item numbers", 0x10000, ItemNumberTexts, 39, 0, 0x10001, 0, 2, -2, 1, 0, kFace},
      {"item cells", 0x20000, ItemCellTexts, 39, 0, 0x20001, 0, 2, -2, 0, 0, kFace},
      {"schedule", 0x80000, ScheduleTexts, 32, 0, 0x80001, 0, 2, -2, 0, 0, kFace},
      {"bracket", 0x100000, BracketNameTexts, 24, 0, 0x100001, 0, 2, 0, 0, 0, kFace},
      {"narration", 0x200000, NarrationTexts, 5, 0, 0x200001, 0, 2, 0, 0, 0, kFace},
      {"staff roll", 0x400000, StaffRollTexts, 70, 0, 0x400001, 0, 2, 0, 0, 0, kFace},
      {"map label", 0x800000, MapLabelTexts, 2, 0, 0x800001, 0, 2, 0, 0, 0, {{kX, kY + 1, true}, {kX, kY, false}}},
      {"plate", 0x1000000, PlateTexts, 10, 0, 0x1000001, 0, 2, 0, 0, 0,
       {{kX, kY + 1, true}, {kX, kY - 1, true}, {kX + 1, kY, true}, {kX - 1, kY, true}, {kX, kY, false}}},
      {"table A", 0x2000000, TableTextsA, 70, 0, 0x2000001, 0, 2, 0, 0, 0, kFace},
      {"table digits", 0x4000000, TableDigitTexts, 60, 0, 0x4000001, 0, 2, 0, 0, 0, kFace},
      {"table numbers", 0x8000000, TableNumberTexts, 10, 0, 0x8000001, 0, 2, 0, 0, 0, kFace},
      {"table words", 0x10000000, TableWordTexts, 20, 0, 0x10000001, 0, 2, 0, 0, 0, kFace},
      {"money", 0x20000000, MoneyText, 1, 0, 0x20000001, 0, 2, 0, 0, 0, kFace},
      {"main window", 0x40000, MainWindowTexts, 7, 0, 0x40001, 0, 2, -2, 0, 0, kFace},
      {"menu item", 0x80, MenuItemTexts, 20, 0, 128, 0, 2, -2, 0, 0,
       {{kX - 1, kY + 1, true}, {kX - 2, kY, false}}},
  };
  const char* text = B5("字A");
  const size_t len = std::strlen(text);
  std::vector<uint8_t> want(kSurfaceBytes);
  for (const FontCase& c : cases) {
    SCOPED_TRACE(c.name);
    FreeAllTextGroups();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    RECT all{};
    FillRect(Surf(kSurfBack), &all, 170, 120, 120);
    g_newGameLineMode = 1;
    c.manager(c.alloc);
    char* buf = c.manager(c.op);
    ASSERT_NE(buf, nullptr);
    std::memcpy(buf, text, len + 1);
    PutSlot(c.slot, 250, 240, 10, 20, 30, 200, kS, kX, kY);
    if (c.at) PutSlot(c.at, 0, 0, 0, 0, 0, 0, 0, kX, kY);
    *g_screen->overlayFlags = c.bit;
    std::memcpy(want.data(), Surf(kSurfBack), kSurfaceBytes);
    Paint();

    const plat::FontId font =
        plat::CreateTextFont({c.hS * kS + c.hAdd, c.wS * kS + c.wAdd, 900, B5("細明體")});
    ASSERT_NE(font, 0u);
    for (const Pass& p : c.passes)
      plat::DrawBig5Text(want.data(), kWhole, font, p.x, p.y, text, len, p.shadow ? 20 : 250,
                         p.shadow ? 30 : 240, p.shadow ? 200 : 10);
    EXPECT_EQ(std::memcmp(want.data(), Surf(kSurfBack), kSurfaceBytes), 0);
  }
}

// The save screen's slot numbers: four rows of the calendar grid, each
// number over its slot box, the boxes 40 pixels apart (slot 28 shows 28).
TEST_F(PaintTest, EverySlotNumberSitsOverItsSlot) {
  CalendarGridTexts(4);
  PutCalendarDayGrid();
  Flag(0x100);
  std::vector<uint8_t> want(Surf(kSurfBack), Surf(kSurfBack) + kSurfaceBytes);
  Paint();
  TEXTSLOT grid;
  GetMyText(&grid, 0x100);
  const PaintPen pen = MakePen(want.data(), grid, FontRule::TwoS_S);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 10; ++c) {
      const std::string n = std::to_string(101 + 10 * r + c).substr(1);
      PaintFace(pen, grid, 194 + 40 * c, 344 + 40 * r, n.c_str(), 2);
    }
  EXPECT_EQ(std::memcmp(want.data(), Surf(kSurfBack), kSurfaceBytes), 0);
}

// What every font rule of paint gives at the sizes the game uses: a byte
// takes the width the rule asks for (half the height where it asks for
// none), and the heavy face advances one pixel more a character, half- or
// full-width; FreeType's glyph stays inside the advance it is given.
TEST_F(PaintTest, EveryFontRuleAdvancesByTheWidthItAsksFor) {
  struct Rule {
    const char* name;
    FontRule rule;
    int wS, wAdd;  // the byte's width: wS * s + wAdd
  } const rules[] = {
      {"2s, s", FontRule::TwoS_S, 1, 0},          {"2s", FontRule::TwoS, 1, 0},
      {"2s - 2, s", FontRule::TwoSm2_S, 1, 0},    {"2s - 2", FontRule::TwoSm2, 1, -1},
      {"2s + 1, 2s", FontRule::TwoSp1_TwoS, 2, 0},
  };
  struct Text {
    const char* text;
    int halves, characters;
  } const texts[] = {{"0", 1, 1}, {B5("明"), 2, 1}, {B5("01　　"), 6, 4}, {B5("渡假 5"), 6, 4}};
  std::vector<uint8_t> canvas(kSurfaceBytes);
  for (const Rule& r : rules)
    for (uint8_t s : {6, 7, 9, 10}) {
      TEXTSLOT slot{};
      slot.s = s;
      const PaintPen pen = MakePen(nullptr, slot, r.rule);
      ASSERT_NE(pen.font, 0u);
      const int w = r.wS * s + r.wAdd;
      for (const Text& t : texts) {
        SCOPED_TRACE(std::string(r.name) + " s " + std::to_string(s) + " " + plat::Big5ToUtf8(t.text));
        const size_t len = std::strlen(t.text);
        const int advance = w * t.halves + t.characters;
        EXPECT_EQ(plat::DrawBig5Text(nullptr, kWhole, pen.font, 100, 0, t.text, len, 255, 255, 255),
                  100 + advance);
        std::fill(canvas.begin(), canvas.end(), 0);
        plat::DrawBig5Text(canvas.data(), kWhole, pen.font, 100, 100, t.text, len, 255, 255, 255);
        int left = 800, right = -1;
        for (int y = 90; y < 160; ++y)
          for (int x = 0; x < 800; ++x)
            if (canvas[PixelOffset(x, y)]) left = std::min(left, x), right = std::max(right, x);
        EXPECT_GE(left, 100);
        EXPECT_LT(right, 100 + advance);
      }
    }
}

// Pens made in turn, some of whose sizes fall on the same entry of the
// pens' font table, each draw with the font of their own size.
TEST_F(PaintTest, PensOfEverySizeDrawInTheirOwnFont) {
  struct Size {
    int32_t height, width;
  } const sizes[] = {{12, 6}, {268, 6}, {12, 262}, {20, 10}, {20, 0}, {-20, 10}, {12, 6}, {13, 6}, {268, 6}};
  const std::string t = B5("明");
  std::vector<uint8_t> canvas(kSurfaceBytes);
  for (int pass = 0; pass < 2; ++pass)
    for (const Size& z : sizes) {
      SCOPED_TRACE("pass " + std::to_string(pass) + ", " + std::to_string(z.height) + " x " + std::to_string(z.width));
      const PaintPen pen = MakePen(canvas.data(), z.height, z.width);
      const plat::FontId own = plat::CreateTextFont({z.height, z.width, 900, B5("細明體")});
      std::fill(canvas.begin(), canvas.end(), 0);
      PaintText(pen, 0, 0, t.data(), t.size(), 255, 255, 255);
      std::vector<uint8_t> expected(kSurfaceBytes, 0);
      plat::DrawBig5Text(expected.data(), kWhole, own, 0, 0, t.data(), t.size(), 255, 255, 255);
      EXPECT_TRUE(canvas == expected);
      EXPECT_EQ(pen.font, own);
    }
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

namespace {

// A page that marks itself dirty while nothing changed is not drawn and
// shown again; each thing paint draws from, once changed, is shown.
TEST_F(PaintTest, APaintWithNothingNewIsLeftOutAndEveryChangeIsShown) {
  struct Case {
    const char* name;
    void (*change)();
  } cases[] = {
      {"nothing", nullptr},
      {"a back-buffer pixel", [] { g_screen->pixels[kSurfBack][PixelOffset(700, 500)] ^= 1; }},
      {"a text", [] { MenuItemTexts(0)[0] = 'X'; }},
      {"a slot's colour", [] { g_textSlots[TextSlotIndex(128)].faceR ^= 1; }},
      {"the highlighted item", [] { MenuTextMode(1); }},
      {"an overlay bit", [] { *g_screen->overlayFlags |= 0x1; }},
      {"a sprite", [] { g_screen->pixels[kSurfSprite][PixelOffset(15, 15)] = 7; }},
      {"the sprite union", [] { SetRect(&g_spriteUnion, 10, 10, 30, 20); }},
      {"the background in the bevel area",
       [] { g_screen->pixels[kSurfBackground][PixelOffset(305, 305)] ^= 1; }},
      {"the bevel area", [] { SetRect(&g_bevelRect, 300, 300, 320, 310); }},
      {"the full refresh", [] { g_fullRefresh = 1; }},
      {"the solid page", [] { g_showSolidPage = 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    MenuItemTexts(20);
    PutMenuItemText(30, 120, 0, "menu");
    PutMenuItemText(30, 120, 1, "item");
    Flag(0x80);
    RECT r;
    FillRect(Surf(kSurfSprite), SetRect(&r, 10, 10, 20, 20), 255, 0, 0);
    SetRect(&g_spriteUnion, 10, 10, 20, 20);
    SetRect(&g_bevelRect, 300, 300, 310, 310);
    Paint();
    const size_t shown = qvtest::Host().presented.size();
    Paint();
    EXPECT_EQ(qvtest::Host().presented.size(), shown);
    if (!c.change) continue;
    c.change();
    Paint();
    EXPECT_EQ(qvtest::Host().presented.size(), shown + 1);
  }
}

// A long run of paints that each change something, then the same picture
// drawn again and again: every change is shown, a picture that matches one
// shown long before included, and the repeats stop being shown soon.
TEST_F(PaintTest, RepeatsAfterARunOfChangesAreLeftOutAndNoChangeIsMissed) {
  MenuItemTexts(20);
  PutMenuItemText(30, 120, 0, "menu");
  Flag(0x80);
  const size_t a = PixelOffset(400, 300);
  for (int i = 0; i < 60; ++i) {
    SCOPED_TRACE(i);
    const size_t before = qvtest::Host().presented.size();
    Surf(kSurfBack)[a] = static_cast<uint8_t>(i % 2);  // two pictures in turn
    Paint();
    ASSERT_EQ(qvtest::Host().presented.size(), before + 1);
    EXPECT_EQ(Shown()[a], i % 2);
  }
  // A text changed with the picture, then back alone, then nothing: both
  // changes are shown, and the repeats soon left out.
  size_t before = qvtest::Host().presented.size();
  Surf(kSurfBack)[a] = 0;
  MenuItemTexts(0)[0] = 'Y';
  Paint();
  const std::vector<uint8_t> withY(Shown(), Shown() + kSurfaceBytes);
  MenuItemTexts(0)[0] = 'm';
  Paint();
  EXPECT_EQ(qvtest::Host().presented.size(), before + 2);
  EXPECT_NE(std::memcmp(Shown(), withY.data(), kSurfaceBytes), 0);
  Paint();
  Paint();
  EXPECT_LE(qvtest::Host().presented.size(), before + 3);
  int firstLeftOut = -1;
  for (int i = 0; i < 40; ++i) {
    const size_t before = qvtest::Host().presented.size();
    Surf(kSurfBack)[a] = 1;  // drawn again, the same
    Paint();
    if (qvtest::Host().presented.size() == before) {
      if (firstLeftOut < 0) firstLeftOut = i;
    } else {
      EXPECT_LT(firstLeftOut, 0) << "repeat " << i << " shown after repeats were left out";
    }
  }
  EXPECT_GE(firstLeftOut, 0);
  EXPECT_LE(firstLeftOut, 17);
  before = qvtest::Host().presented.size();
  Surf(kSurfBack)[a] = 0;
  Paint();
  EXPECT_EQ(qvtest::Host().presented.size(), before + 1);
  EXPECT_EQ(Shown()[a], 0);
}

// A page that takes a surface each now and then without drawing anything
// new in it (a field restored from the backup page over itself) is found
// the same by one comparison; the repeats after it, with no take between,
// are left out without comparing again, while a take after them is
// compared. A byte changed behind the paint's back, through Peek as no draw
// does, shows which paints still compare.
TEST_F(PaintTest, ATakeFoundTheSameIsComparedOnce) {
  MenuItemTexts(20);
  PutMenuItemText(30, 120, 0, "menu");
  Flag(0x80);
  Paint();
  Paint();
  const size_t shown = qvtest::Host().presented.size();
  uint8_t* unseen = g_screen->pixels[kSurfBack].Peek() + PixelOffset(400, 300);
  struct Step {
    const char* what;
    bool take, hidden;  // a take; a change behind the paint's back
    size_t presented;   // paints presented since
  };
  const Step steps[] = {
      {"a take that changes nothing", true, false, 0},
      {"a change behind the paint's back, no take", false, true, 0},
      {"a repeat, no take", false, false, 0},
      {"a take: compared, the change found", true, false, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.take) Surf(kSurfBack);
    if (s.hidden) *unseen ^= 1;
    Paint();
    EXPECT_EQ(qvtest::Host().presented.size(), shown + s.presented);
  }
}

// A paint of part of the last update that finds that part the same vouches
// for that part alone: a change elsewhere is shown by the next whole paint.
TEST_F(PaintTest, APartFoundTheSameLeavesTheRestToBeShown) {
  Paint();
  Paint();
  const size_t shown = qvtest::Host().presented.size();
  Surf(kSurfBack)[PixelOffset(700, 500)] ^= 1;
  frame.OnPaint({0, 0, 100, 100});
  EXPECT_EQ(qvtest::Host().presented.size(), shown);
  Paint();
  EXPECT_EQ(qvtest::Host().presented.size(), shown + 1);
  EXPECT_EQ(Shown()[PixelOffset(700, 500)], g_screen->pixels[kSurfBack].Peek()[PixelOffset(700, 500)]);
}

// After each paint the window shows the drawn surface over the whole
// update, whatever of it the paint found changed: single bytes of a pixel
// at either edge, pixels far apart on a row, a burnt text, the other page.
TEST_F(PaintTest, TheShownPictureIsTheDrawnSurfaceOverEachUpdate) {
  struct Case {
    const char* name;
    void (*change)();
    plat::Rect update;
  } cases[] = {
      {"nothing", nullptr, kWhole},
      {"the blue of the top-left pixel", [] { g_screen->pixels[kSurfBack][PixelOffset(0, 0)] ^= 1; }, kWhole},
      {"the red of the bottom-right pixel", [] { g_screen->pixels[kSurfBack][PixelOffset(799, 599) + 2] ^= 0x80; },
       kWhole},
      {"the green of a pixel mid-row", [] { g_screen->pixels[kSurfBack][PixelOffset(401, 300) + 1] = 3; }, kWhole},
      {"two pixels far apart on a row",
       [] {
         g_screen->pixels[kSurfBack][PixelOffset(3, 10) + 2] = 1;
         g_screen->pixels[kSurfBack][PixelOffset(796, 10)] = 2;
       },
       kWhole},
      {"a rectangle",
       [] {
         RECT r;
         FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 120, 200, 333, 281), 9, 8, 7);
       },
       kWhole},
      {"a text", [] { PutMenuItemText(30, 140, 2, "text"); }, kWhole},
      {"changes inside and outside a smaller update",
       [] {
         RECT r;
         FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 90, 90, 150, 150), 1, 1, 1);
       },
       {100, 100, 200, 200}},
      {"the whole screen again after the smaller update", nullptr, kWhole},
      {"the other page",
       [] {
         RECT all{};
         FillRect(g_screen->pixels[kSurfBackup], &all, 40, 50, 60);
         g_showSolidPage = 1;
       },
       kWhole},
  };
  MenuItemTexts(20);
  PutMenuItemText(30, 120, 0, "menu");
  Flag(0x80);
  std::vector<uint8_t> want(kSurfaceBytes);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.change) c.change();
    frame.OnPaint(c.update);
    const uint8_t* drawn = (g_showSolidPage == 1 ? g_screen->pixels[kSurfBackup] : g_screen->pixels[kSurfBack]);
    for (int y = c.update.top; y < c.update.bottom; ++y)
      std::memcpy(&want[PixelOffset(c.update.left, y)], drawn + PixelOffset(c.update.left, y),
                  static_cast<size_t>(c.update.right - c.update.left) * 3);
    size_t differ = 0;
    for (size_t i = 0; i < want.size(); ++i) differ += want[i] != Shown()[i];
    EXPECT_EQ(differ, 0u);
  }
}

TEST_F(PaintTest, AWiderUpdateThanTheLastIsShown) {
  frame.OnPaint({0, 0, 400, 300});
  const size_t shown = qvtest::Host().presented.size();
  frame.OnPaint({0, 0, 200, 300});  // inside: already shown
  EXPECT_EQ(qvtest::Host().presented.size(), shown);
  frame.OnPaint({0, 0, 400, 301});
  EXPECT_EQ(qvtest::Host().presented.size(), shown + 1);
}

}  // namespace
