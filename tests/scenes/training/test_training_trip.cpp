// One training period on the sample map: she reads the signpost north of
// the start, opens the chest in the west, meets what the parts' ends bring
// and walks back to the town gate, then spends the days left at home.
#include <gtest/gtest.h>

#include <string>

#include "base/input.h"
#include "base/pump.h"
#include "scenes/training/map_walker.h"
#include "scenes/training/training.h"
#include "scenes/training/training_fixture.h"
#include "scenes/training/training_state.h"
#include "scenes/training/training_texts.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/menus.h"

namespace {

class TrainingTrip : public trainingtest::TrainingFixture {
 protected:
  static bool MenuOpen() { return (OverlayFlags() & 0x80) && g_menuItems.count > 0; }

  maptest::MapWalker walker_;
};

TEST_F(TrainingTrip, SignpostChestEncounterAndTheGate) {
  const uint16_t girl = GetPersonRecord(PersonIndex(0));
  MakeStrong(girl);
  SetStat(girl, kFatigue, 100);
  const uint16_t carried = Peek16(RecWord(girl, kRecItems) + 2);
  PeriodLengths[2] = static_cast<uint16_t>(DaysInNextMonth() - 20);
  g_periodRow = 0;
  g_planIndex = 0;
  g_periodStartDay = PeriodStartDays[0];
  g_periodDays = PeriodLengths[0];
  ChooseMushaTraining();
  RedrawPeriodRow();
  g_periodRow = 0;
  g_planIndex = 1;
  const uint16_t reputation = Stat(girl, kReputation);

  ASSERT_TRUE(Run([this] {
    if (!MenuOpen()) {
      // On her own place the pointer gives no direction, so the driver's
      // clicks do not walk her.
      g_mouseX = 232;
      g_mouseY = 272;
    }
    g_dirKeys = walker_.Keys();
    return RunMonthSchedule();
  }));

  EXPECT_TRUE(walker_.Done()) << "leg " << walker_.LegIndex();
  auto shown = [this](const std::string& text) { return walker_.Shown(text); };
  EXPECT_TRUE(shown(plat::Big5ToUtf8(SignpostLine(1, 0))));
  EXPECT_TRUE(shown(plat::Big5ToUtf8(SignpostLine(1, 1))));
  EXPECT_TRUE(shown("藥草"));
  EXPECT_TRUE(shown("到手了。"));
  // Chest 1 first; the way through grid 2 may pass another.
  ASSERT_GT(Peek16(RecWord(girl, kRecItems) + 2), carried);
  const uint16_t index = Peek16(RecWord(girl, kRecItems) + 6 + 4 * carried);
  EXPECT_STREQ(AreaText(Peek16(GetItemRow(4, index))), TreasureName(1));
  EXPECT_NE(Said().find("遇到了什麼"), std::string::npos);

  EXPECT_EQ(g_musha.outcome, kTripHome);
  EXPECT_EQ(g_musha.dayNumber + g_musha.homeDays, 10);
  EXPECT_EQ(g_musha.regained, 10 * g_musha.homeDays);
  EXPECT_GT(g_musha.homeDays, 0);
  EXPECT_EQ(CurrentDate(), "1670/04/10");
  EXPECT_GE(Stat(girl, kReputation), reputation + 50);
  for (const char* line : {"回到家裡來了", "日來的冒險，共計", "疲勞恢復了"})
    EXPECT_NE(Said().find(line), std::string::npos) << line;
}

}  // namespace
