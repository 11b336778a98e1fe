// A warrior-training period through the whole program: a new game, a
// month of training planned in the planner's menus, and the first period
// walked on the map with the arrow keys: the signpost north of the start,
// the chest in the west, the encounters the parts' ends bring, and home by
// the gate.
#include <gtest/gtest.h>

#include <string>

#include "platform/big5.h"
#include "scenes/line_watch.h"
#include "scenes/month/schedule_run.h"
#include "scenes/training/map_walker.h"
#include "scenes/training/training.h"
#include "scenes/training/training_state.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

plat::Event KeyEvent(bool down, uint32_t vk) {
  plat::Event e;
  e.type = down ? plat::EventType::KeyDown : plat::EventType::KeyUp;
  e.key = vk;
  return e;
}

TEST(TrainingReplay, APeriodOnTheMapHomeByTheGate) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();

  // A daughter the map's monsters cannot beat.
  const uint16_t girl = GetPersonRecord(PersonIndex(0));
  const uint16_t rows = RecWord(girl, kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
    for (uint32_t word : {1u, 2u}) SetStatWord(rows, row, word, 900);
  const uint16_t carried = Peek16(RecWord(girl, kRecItems) + 2);

  // Lessons for every period, training among them; battles are fought.
  p.Always(playtest::kPeriodMenu, 0);
  p.Always("武　　藝", 3);
  p.Always(playtest::kPlanDoneMenu, 0);
  p.Always("戰　　鬥", 0);
  p.Always("攻　　擊", 0);
  linewatch::Watch lines;
  p.ClickCommand(kCmdMonth);

  maptest::MapWalker walker;
  uint32_t held = 0;
  static const uint32_t kArrows[4] = {37, 39, 38, 40};
  ASSERT_TRUE(p.Until(
      [&] {
        const uint32_t keys = walker.Keys();
        for (int k = 0; k < 4; ++k)
          if (((keys ^ held) >> k) & 1) r.Host().Push(KeyEvent((keys >> k) & 1, kArrows[k]));
        held = keys;
        return g_periodsRun >= 1;
      },
      60000))
      << p.Failure() << " leg " << walker.LegIndex();
  EXPECT_TRUE(walker.Done()) << "leg " << walker.LegIndex();
  EXPECT_TRUE(walker.Shown("此去郊外有怪物出沒"));
  EXPECT_TRUE(walker.Shown("到手了。"));
  EXPECT_GT(Peek16(RecWord(girl, kRecItems) + 2), carried);
  EXPECT_GT(p.CountSaid("遇到了什麼"), 0u);
  EXPECT_EQ(g_musha.outcome, kTripHome);
  EXPECT_GT(g_musha.homeDays, 0);
  EXPECT_EQ(g_musha.dayNumber + g_musha.homeDays, 10);
  EXPECT_GT(p.CountSaid("回到家裡來了"), 0u);
  lines.Finish().ExpectSpeechesStartTheirLines();
  EXPECT_TRUE(r.Boxes().empty()) << r.Boxes().front().text;
}

}  // namespace
