// A warrior-training period through the whole program: a saved game loaded
// from the title, a month of training planned in the planner's menus, and
// the first period walked on the map with the arrow keys: the signpost
// north of the start, the chest in the west, the encounters the parts' ends
// bring, and home by the gate.
#include <gtest/gtest.h>

#include <string>

#include "app/app_globals.h"
#include "app/frame.h"
#include "base/mouse_cells.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "scenes/map_walker.h"
#include "scenes/schedule_run.h"
#include "scenes/training.h"
#include "scenes/training_state.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "support/replay.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/main_screen.h"
#include "ui/menus.h"

namespace {

using qvtest::Replay;
using qvtest::ReplayOptions;
using qvtest::ReplayScript;

int32_t ToWindow(int32_t design) {
  int32_t w = (design * 5 + 2) / 4;
  while (ScaleToDesign(w) < design) ++w;
  return w;
}

plat::Event InputEvent(plat::EventType type, int32_t x = 0, int32_t y = 0, uint32_t key = 0) {
  plat::Event e;
  e.type = type;
  e.x = x;
  e.y = y;
  e.key = key;
  return e;
}

void ClickDesign(Replay& r, int32_t dx, int32_t dy) {
  const int32_t x = ToWindow(dx), y = ToWindow(dy);
  r.Host().Push(InputEvent(plat::EventType::MouseMove, x, y));
  r.RunFrames(2);
  r.Host().Push(InputEvent(plat::EventType::LButtonDown, x, y));
  r.RunFrames(1);
  r.Host().Push(InputEvent(plat::EventType::LButtonUp, x, y));
  r.RunFrames(1);
}

std::string FirstMenuItem() {
  if (!(OverlayFlags() & 0x80) || g_menuItems.count == 0 || !g_menuItems.texts[0]) return {};
  return plat::Big5ToUtf8(std::string(g_menuItems.texts[0], g_menuItems.lengths[0]));
}

std::string Lines() {
  std::string all;
  for (int i = 0; i < 7; ++i)
    if (const char* p = MainWindowTexts(static_cast<uint8_t>(i))) all += p;
  return all;
}

TEST(TrainingReplay, APeriodOnTheMapHomeByTheGate) {
  ReplayOptions options;
  {
    Replay start{ReplayScript{}};
    ASSERT_TRUE(start.RunUntil([] { return g_frameState == 1; }, 5));
    options.saves.push_back({0, "LOMB27.QZT", start.DataImage()});
  }
  Replay r{ReplayScript{}, options};
  ASSERT_TRUE(r.Started());
  ASSERT_TRUE(r.RunUntil([] { return FirstMenuItem() == "ＰＣＭ音源"; }, 400));
  r.RunFrames(10);
  ClickDesign(r, (g_menuPlace.x + 2) * 8, g_menuPlace.y + 16 + 18 * 2 + 9);
  ASSERT_TRUE(r.RunUntil([] { return FirstMenuItem() == "遊戲開始"; }, 400));
  r.RunFrames(10);
  ClickDesign(r, (g_menuPlace.x + 2) * 8, g_menuPlace.y + 16 + 18 * 1 + 9);
  r.RunFrames(40);
  ClickDesign(r, (18 + 4 * 7 + 1) * 8 + 4, 238 + 32 * 2 + 10 + 40);
  ASSERT_TRUE(r.RunUntil([] { return g_frameState == 5; }, 2000)) << g_frameState;
  r.RunFrames(300);

  // A daughter the map's monsters cannot beat.
  const uint16_t girl = GetPersonRecord(0);
  const uint16_t rows = RecWord(girl, kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
    for (uint32_t word : {1u, 2u}) SetStatWord(rows, row, word, 900);
  const uint16_t carried = Peek16(RecWord(girl, kRecItems) + 2);

  // The month command.
  uint16_t column = 0, row = 0, rawColumn = 0, rawRow = 0;
  GetMouseCell(&column, &row);
  GetLastMouseCell(&rawColumn, &rawRow);
  const HOVERREGION& month = g_hoverRegions[kCmdMonth - 1];
  const int32_t dx = (kPanelColumn + (month.x0 + month.x1) / 2 - (column - rawColumn)) * 8 + 4;
  const int32_t dy = kPanelRow + (month.y0 + month.y1) / 2 - (row - rawRow);
  r.Host().Push(InputEvent(plat::EventType::MouseMove, ToWindow(dx), ToWindow(dy)));
  r.RunFrames(10);
  ClickDesign(r, dx, dy);

  // Lessons for every period, training among them; everything else takes
  // its first item. Pages are clicked on her own place on the map, where
  // the pointer gives no direction.
  maptest::MapWalker walker;
  uint32_t held = 0, stalled = 0;
  bool met = false;
  std::string last = Lines();
  static const uint32_t kArrows[4] = {37, 39, 38, 40};
  for (uint32_t frame = 0; frame < 60000 && g_periodsRun < 1 && !r.Ended(); ++frame) {
    const uint32_t keys = walker.Keys();
    for (int k = 0; k < 4; ++k) {
      const uint32_t bit = 1u << k;
      if ((keys & bit) == (held & bit)) continue;
      r.Host().Push(InputEvent(keys & bit ? plat::EventType::KeyDown : plat::EventType::KeyUp, 0, 0,
                               kArrows[k]));
    }
    held = keys;
    const std::string now = Lines();
    if (now.find(B5("遇到了什麼")) != std::string::npos) met = true;
    stalled = now == last ? stalled + 1 : 0;
    last = now;
    const std::string menu = FirstMenuItem();
    if (!menu.empty() && stalled > 10) {
      const int item = menu == "武　　藝" ? 3 : 0;
      ClickDesign(r, (g_menuPlace.x + 2) * 8, g_menuPlace.y + 16 + 18 * item + 9);
      stalled = 0;
    } else if (stalled > 40) {
      ClickDesign(r, 232, 272);
      stalled = 0;
    }
    r.Step();
  }
  ASSERT_GE(g_periodsRun, 1u);
  EXPECT_TRUE(walker.Done()) << "leg " << walker.LegIndex();
  EXPECT_TRUE(walker.Shown("此去郊外有怪物出沒"));
  EXPECT_TRUE(walker.Shown("到手了。"));
  EXPECT_GT(Peek16(RecWord(girl, kRecItems) + 2), carried);
  EXPECT_TRUE(met);
  EXPECT_EQ(g_musha.outcome, kTripHome);
  EXPECT_GT(g_musha.homeDays, 0);
  EXPECT_EQ(g_musha.dayNumber + g_musha.homeDays, 10);
  EXPECT_TRUE(r.Boxes().empty()) << r.Boxes().front().text;
}

}  // namespace
