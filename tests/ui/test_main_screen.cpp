#include <string>
#include <vector>

#include "app/golden.h"
#include "app/main_frame.h"
#include "base/input.h"
#include "base/timer.h"
#include "gfx/girl_picture.h"
#include "gfx/palette.h"
#include "gfx/pic_kind.h"
#include "gfx/picture_fixture.h"
#include "gfx/planes.h"
#include "gfx/resident_sets.h"
#include "gfx/screen_fades.h"
#include "platform/big5.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "ui/main_screen.h"
#include "ui/panel_fixture.h"

namespace {

// A picture the kinds drew, in design pixels.
struct Drawn {
  int32_t picture, x, y, w, h;
  bool Holds(int32_t px, int32_t py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};
std::vector<Drawn> g_drawn;

int32_t Design(int32_t screen) { return screen * 4 / 5; }

bool RecordScreen(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, uint8_t) {
  g_drawn.push_back({n, Design(x), Design(y), Design(w), Design(h)});
  return true;
}
bool RecordDesign(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y) {
  g_drawn.push_back({n, x, y, w, h});
  return true;
}
bool RecordCut(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y, int32_t, int32_t, int32_t,
               int32_t) {
  return RecordDesign(n, w, h, x, y);
}

// The month plate is picture 72 either way: lit it sits one pixel lower,
// under a drawn line. The five icons are cells of 106 (lit) or 107.
constexpr int32_t kPlate = 72, kLitIcons = 106, kPlainIcons = 107;
constexpr int32_t kLitPlateY = 438 * 4 / 5, kPlainPlateY = 437 * 4 / 5;

bool IsLit(const Drawn& d) {
  return d.picture == kLitIcons || (d.picture == kPlate && d.y == kLitPlateY);
}
bool IsPlain(const Drawn& d) {
  return d.picture == kPlainIcons || (d.picture == kPlate && d.y == kPlainPlateY);
}

class MainScreen : public PanelFixture {
 protected:
  void SetUp() override {
    PanelFixture::SetUp();
    g_drawn.clear();
    SelectFullPlanes();  // as the main screen does: cells in rows of the 400-row layout
    g_leftButton = 0;
  }
  void TearDown() override {
    g_picKindCalls = DefaultPicKindCalls();
    SelectVisiblePlanes();
    g_leftButton = 0;
    PanelFixture::TearDown();
  }
  static void Record() {
    g_picKindCalls.directPng = RecordDesign;
    g_picKindCalls.directPng2 = RecordScreen;
    g_picKindCalls.directPngS = RecordCut;
  }
  // The pointer on cell (column, row) of the layout, and the hover test.
  static void HoverAt(uint16_t column, uint16_t row, uint16_t left = 0) {
    g_mouseX = column * 8 + 3;
    g_mouseY = row + 40;
    g_leftButton = left;
    g_drawn.clear();
    UpdateHoverRegions();
  }
};

TEST_F(MainScreen, ThePointersRegionIsTheCommandAndLightsUnderThePointer) {
  struct Case {
    uint16_t dx, dy;  // from the panel origin
    uint16_t left;
    uint16_t command;
  } const cases[] = {
      {0, 42, 0, kCmdMonth},   {18, 74, 0, kCmdMonth},  {10, 60, 1, kCmdMonth},
      {0, 73, 0, kCmdMonth},   {0, 75, 0, kCmdCastle},  {2, 101, 1, kCmdCastle},
      {2, 102, 0, kCmdNone},   {2, 104, 0, kCmdNone},   {3, 80, 0, kCmdNone},
      {4, 80, 0, kCmdTown},    {6, 90, 0, kCmdTown},    {7, 90, 0, kCmdNone},
      {8, 80, 0, kCmdStatus},  {10, 100, 0, kCmdStatus}, {11, 80, 0, kCmdNone},
      {12, 76, 1, kCmdTalk},   {14, 100, 0, kCmdTalk},  {15, 80, 0, kCmdNone},
      {16, 80, 0, kCmdShop},   {18, 101, 1, kCmdShop},  {19, 50, 0, kCmdNone},
      {19, 80, 0, kCmdNone},   {20, 80, 0, kCmdNone},   {23, 60, 0, kCmdNone},
      {24, 60, 0, kCmdNone},   {0, 41, 0, kCmdNone},    {0xFFFF, 60, 0, kCmdNone},
  };
  Record();
  for (const Case& c : cases) {
    RedrawHoverRegions();
    const uint16_t column = static_cast<uint16_t>(kPanelColumn + c.dx);
    const uint16_t row = static_cast<uint16_t>(kPanelRow + c.dy);
    HoverAt(column, row, c.left);
    const std::string at = std::to_string(c.dx) + "," + std::to_string(c.dy);
    EXPECT_EQ(g_mainCommand, c.command) << at;
    EXPECT_EQ(g_litRegion, c.command) << at;
    EXPECT_EQ(g_mainCommandAction, c.command == kCmdNone ? kHoverNone : c.left ? kHoverPress : kHoverRest)
        << at;
    if (c.command == kCmdNone) {
      EXPECT_TRUE(g_drawn.empty()) << at;
      continue;
    }
    ASSERT_EQ(g_drawn.size(), 1u) << at;
    EXPECT_TRUE(IsLit(g_drawn[0])) << at << " picture " << g_drawn[0].picture;
    EXPECT_TRUE(g_drawn[0].Holds(g_mouseX, g_mouseY)) << at << ": lit at " << g_drawn[0].x << ","
                                                       << g_drawn[0].y;
  }
}

TEST_F(MainScreen, MovingTheLightBetweenRegionsAndOffThePanel) {
  Record();
  RedrawHoverRegions();
  // The command panel base, six plain regions, the equipment base and three
  // empty icons, each once.
  int plain = 0;
  for (const Drawn& d : g_drawn) plain += IsPlain(d);
  EXPECT_EQ(plain, 6);

  auto pointer = [](uint16_t dx, uint16_t dy) {
    HoverAt(static_cast<uint16_t>(kPanelColumn + dx), static_cast<uint16_t>(kPanelRow + dy));
  };
  pointer(1, 80);  // castle
  pointer(2, 90);  // still the castle: nothing drawn
  EXPECT_TRUE(g_drawn.empty());
  const int32_t castleX = g_mouseX, castleY = g_mouseY;
  pointer(5, 80);  // straight to the town
  ASSERT_EQ(g_drawn.size(), 2u);
  EXPECT_TRUE(IsPlain(g_drawn[0]) && g_drawn[0].Holds(castleX, castleY));
  EXPECT_TRUE(IsLit(g_drawn[1]) && g_drawn[1].Holds(g_mouseX, g_mouseY));
  const int32_t townX = g_mouseX, townY = g_mouseY;
  pointer(21, 80);  // off every region, still on the panel
  ASSERT_EQ(g_drawn.size(), 1u);
  EXPECT_TRUE(IsPlain(g_drawn[0]) && g_drawn[0].Holds(townX, townY));
  EXPECT_EQ(g_mainCommand, kCmdNone);
  EXPECT_EQ(g_litRegion, kCmdNone);
}

TEST_F(MainScreen, EquipmentIconsShowTheEmptyIconForAnEmptySlot) {
  const uint16_t equip = RecWord(Girl(), kRecEquip);
  for (uint32_t slot = 0; slot < 3; ++slot) Poke16(equip + 4 * slot, kEmptySlot);
  Record();
  RedrawEquipPanel();
  std::vector<int32_t> empty;
  for (const Drawn& d : g_drawn)
    if (d.picture == 111) empty.push_back(d.x);
  EXPECT_EQ(empty, (std::vector<int32_t>{480, 512, 544}));

  Poke16(equip, 0);  // a weapon in slot 0: its own icon, not the empty one
  Poke16(equip + 2, 0);
  g_drawn.clear();
  RedrawEquipPanel();
  empty.clear();
  for (const Drawn& d : g_drawn)
    if (d.picture == 111) empty.push_back(d.x);
  EXPECT_EQ(empty, (std::vector<int32_t>{512, 544}));
}

TEST_F(MainScreen, RegionLabelRedrawsOnlyAChange) {
  MoneyText(1);
  ShowRegionLabel();
  EXPECT_STREQ(MoneyText(0), B5("近郊"));
  CopyText(MoneyText(0), 5, "xxxx");
  SetRegionLabel(1);  // already shown
  EXPECT_STREQ(MoneyText(0), "xxxx");
  SetRegionLabel(3);
  EXPECT_STREQ(MoneyText(0), B5("蠻地"));
  SetRegionLabel(4);  // no such label
  EXPECT_STREQ(MoneyText(0), B5("蠻地"));
  ShowRegionLabel();  // always writes
  EXPECT_STREQ(MoneyText(0), B5("近郊"));
}

// The frame timer on the virtual clock drives the waits and the palette
// morph the build waits on.
class MainScreenBuild : public MainScreen {
 protected:
  void SetUp() override {
    MainScreen::SetUp();
    root_ = qvtest::MakeTempDir("mainscreen");
    ASSERT_TRUE(sampledata::MakeFolders(root_));
    ASSERT_TRUE(sampledata::WritePictureSet(root_));
    for (uint32_t slot = 0; slot < 9; ++slot) SetEffectSlot(0, slot);
    InstallPaletteHooks();
    StartFrameTimer();
  }
  void TearDown() override {
    MCAll(0, 0, 0, 2);
    MemoriAll(0, 0, 2);
    MNAll(0, 0, 0, 0, 2);
    StopFrameTimer();
    SetPaletteTickSink(nullptr);
    SetPaletteMorphDelay(0);  // the start value, one tick a step
    MainScreen::TearDown();
  }
  // Frames until the machine ends (one timer tick a frame); -1 after max.
  static int Frames(uint32_t (*machine)(), int max) {
    for (int n = 1; n <= max; ++n) {
      if (machine()) return n;
      qvtest::Clock().AdvanceTicks(1);
    }
    return -1;
  }
  // The effect slot as frame state 5 steps it.
  static int EffectFrames(uint32_t slot, uint8_t (*effect)(uint8_t), int max) {
    for (int n = 1; n <= max; ++n) {
      if (!GetEffectSlot(slot) || !effect(1)) return n;
      qvtest::Clock().AdvanceTicks(1);
    }
    return -1;
  }
  // The resident sets the shell loads at start.
  static void LoadResidentSets() {
    MCAll(0, 0, 0, 1);
    MemoriAll(0, 0, 1);
    MNAll(0, 0, 0, 0, 1);
  }
  std::string root_;
};

TEST_F(MainScreenBuild, BuildEndsOnTheMorphThenFadesInTheWholeScreen) {
  qvtest::InFolder in(root_);
  LoadResidentSets();
  const int frames = Frames(BuildMainScreen, 3000);
  ASSERT_GT(frames, 2);  // the fade-out, the drawing, the wait on the morph
  EXPECT_EQ(IsPaletteMorphDone(), 1);
  EXPECT_EQ(g_homeMusic, 3);
  EXPECT_EQ(GetEffectSlot(7), 1);  // the brightness fade-in is left to frame state 5
  ASSERT_GT(EffectFrames(7, FadeInScreen, 3000), 0);
  ASSERT_GT(EffectFrames(2, [](uint8_t) { return GirlClothAll(0, 3, 0); }, 3000), 0);
  CMainFrame frame;
  frame.OnPaint({0, 0, 800, 600});
  qvtest::ExpectGolden("main_screen", qvtest::Host().shown.data());
  EXPECT_EQ(Boxes(), "");

  // Built again, it starts from its first step.
  EXPECT_GT(Frames(BuildMainScreen, 3000), 2);
}

TEST_F(MainScreenBuild, FadeToMainScreenWaitsForTheFadeOutThenRedraws) {
  qvtest::InFolder in(root_);
  LoadResidentSets();
  ASSERT_EQ(FadeToMainScreen(), 0u);
  EXPECT_EQ(GetEffectSlot(8), 1);
  EXPECT_EQ(FadeToMainScreen(), 0u);  // the fade-out has not run yet
  ASSERT_GT(EffectFrames(8, FadeOutScreen, 3000), 0);
  EXPECT_EQ(GetEffectSlot(7), 0);
  const int frames = Frames(FadeToMainScreen, 3000);
  ASSERT_GT(frames, 1);
  EXPECT_EQ(GetEffectSlot(7), 1);
  EXPECT_EQ(IsPaletteMorphDone(), 1);
  EXPECT_EQ(Boxes(), "");
}

}  // namespace
