// One training period on the sample map: she reads the signpost north of
// the start, opens the chest in the west, meets what the parts' ends bring
// and walks back to the town gate, then spends the days left at home.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/input.h"
#include "base/pump.h"
#include "month_fixture.h"
#include "scenes/adv_map.h"
#include "scenes/adv_map_state.h"
#include "scenes/training.h"
#include "scenes/training_state.h"
#include "scenes/training_texts.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "text/text_groups.h"
#include "text/text_slots.h"
#include "ui/menus.h"

namespace {

using Cell = std::pair<int16_t, int16_t>;

const std::set<int> kPassable = {1, 5, 6, 27, 28, 29, 30, 33, 35, 36, 42};
// Where the walk goes: below signpost 1 and chest 1 of grid 1 (both faced
// walking up), through the passage to grid 2 and the one back, then to the
// gate.
struct Leg {
  uint16_t grid;
  Cell at;
  bool faceUp;
};
const Leg kLegs[] = {
    {1, {68, 85}, true}, {1, {19, 90}, true}, {1, {107, 67}, false},
    {2, {48, 89}, false}, {1, {99, 90}, false},
};
const Cell kPassages[3] = {{}, {107, 67}, {48, 89}};

class TrainingTrip : public monthtest::MonthFixture {
 protected:
  void SetUp() override {
    monthtest::MonthFixture::SetUp();
    ResetTrainingSteps();
    g_dirKeys = 0;
    SetEventHandler([](const plat::Event& e) {
      OnTimerTick();
      qvtest::Host().PushAfterIdle(1, e);
    });
    plat::Event move;
    move.type = plat::EventType::MouseMove;
    qvtest::Host().PushAfterIdle(1, move);
  }
  void TearDown() override {
    SetEventHandler(nullptr);
    g_dirKeys = 0;
    monthtest::MonthFixture::TearDown();
  }

  static bool Passable(Cell c) {
    if (c.first < 0 || c.second < 0 || c.first > g_advMap.maxX || c.second > g_advMap.maxY) return false;
    return kPassable.count(g_advMap.cells[(c.second + 6) * g_advMap.width + c.first + 6]) > 0;
  }
  // The first step of a shortest walk of single steps from `from` to `to`
  // in the current grid, through no passage but the one it may end on;
  // `from` itself when there is none.
  static Cell NextStep(Cell from, Cell to) {
    const int w = g_advMap.maxX + 1, h = g_advMap.maxY + 1;
    auto at = [w](Cell c) { return c.second * w + c.first; };
    std::vector<int> came(static_cast<size_t>(w * h), -1);
    std::queue<Cell> todo;
    todo.push(from);
    came[at(from)] = at(from);
    const Cell passage = kPassages[g_advMap.grid];
    while (!todo.empty()) {
      const Cell c = todo.front();
      todo.pop();
      if (c == to) {
        int step = at(c);
        while (came[step] != at(from)) step = came[step];
        return {static_cast<int16_t>(step % w), static_cast<int16_t>(step / w)};
      }
      if (c == passage) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Cell n{static_cast<int16_t>(c.first + dx), static_cast<int16_t>(c.second + dy)};
        if (!Passable(n) || came[at(n)] >= 0) continue;
        came[at(n)] = at(c);
        todo.push(n);
      }
    }
    return from;
  }
  static std::string Label(int i) {
    const char* t = MapLabelTexts(static_cast<uint8_t>(i));
    return t ? plat::Big5ToUtf8(t) : std::string();
  }
  static bool MenuOpen() { return (OverlayFlags() & 0x80) && g_menuItems.count > 0; }

  // Holds the arrow key of the next step of the current leg; at a leg's end
  // faces up until the board shows and goes on once it has closed; a leg
  // to a passage ends in the other grid.
  void Steer() {
    for (int i = 0; i < 2; ++i) labels_.insert(Label(i));
    g_dirKeys = 0;
    if (g_musha.wentHome && leg_ + 1 == std::size(kLegs)) ++leg_;
    if (g_musha.step != 8 || leg_ >= std::size(kLegs) || g_musha.wentHome) return;
    const Leg& leg = kLegs[leg_];
    const Cell here{g_advMap.x, g_advMap.y};
    if (g_advMap.grid != leg.grid) {
      if (leg.at == kPassages[leg.grid]) ++leg_;
      return;
    }
    if (MapLabelTexts(0)) {
      boardSeen_ = here == leg.at;
      return;
    }
    if (boardSeen_) {
      boardSeen_ = false;
      ++leg_;
      return;
    }
    if (here == leg.at) {
      if (leg.faceUp) g_dirKeys = 4;
      return;
    }
    if (here != from_ || leg_ != stepLeg_) {
      from_ = here;
      stepLeg_ = leg_;
      next_ = NextStep(here, leg.at);
    }
    g_dirKeys = next_.first < here.first     ? 1u
                : next_.first > here.first   ? 2u
                : next_.second < here.second ? 4u
                : next_.second > here.second ? 8u
                                             : 0u;
  }

  Cell from_{-1, -1}, next_{-1, -1};
  size_t stepLeg_ = 99;
  size_t leg_ = 0;
  bool boardSeen_ = false;
  std::set<std::string> labels_;
};

TEST_F(TrainingTrip, SignpostChestEncounterAndTheGate) {
  const uint16_t girl = GetPersonRecord(0);
  for (uint32_t row : {kStamina, kStrength, kGrit, kHp, kAttack, kDefence, kBattle10, kBattle11})
    SetStat(girl, row, 900);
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
    Steer();
    return RunMonthSchedule();
  }));

  EXPECT_EQ(leg_, std::size(kLegs));
  auto shown = [this](const std::string& text) {
    return std::any_of(labels_.begin(), labels_.end(),
                       [&](const std::string& s) { return s.find(text) != std::string::npos; });
  };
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
