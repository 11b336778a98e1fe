// Warrior training: the encounter table on the fixed draws, the nightfall
// texts, the treasures on the sample image, and training periods run
// through the month's schedule.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/pump.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "scenes/month/schedule_cells.h"
#include "scenes/reset.h"
#include "scenes/training/adv_map.h"
#include "scenes/training/adv_map_state.h"
#include "scenes/training/battle_state.h"
#include "scenes/training/training.h"
#include "scenes/training/training_fixture.h"
#include "scenes/training/training_state.h"
#include "scenes/training/training_texts.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "text/text_groups.h"
#include "ui/menus.h"

namespace {

// Each region and part over a long fixed run of draws: the percentage
// splits the draw of 1..100, the list position is a second draw, and the
// enemies met are exactly the part's list.
TEST(MushaEncounter, RegionAndPartGiveTheirRateAndEnemies) {
  struct Case {
    uint16_t region, part, percent;
    std::set<uint16_t> enemies;
  };
  const Case cases[] = {
      {1, 1, 40, {1, 3, 4, 6}},
      {1, 2, 60, {1, 3, 4, 5, 6}},
      {2, 1, 80, {1, 2, 3, 4, 5, 6, 9}},
      {2, 2, 90, {1, 2, 3, 4, 5, 6, 7, 9}},
      {3, 1, 80, {2, 3, 5, 6, 7, 8, 9, 10}},
      {3, 2, 100, {2, 3, 5, 6, 7, 8, 9, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "region " << c.region << " part " << c.part);
    ResetGameScenes();
    g_musha.region = c.region;
    g_musha.dayNight = c.part;
    RandomReset();
    std::vector<uint32_t> draws;
    for (int i = 0; i < 4000; ++i) draws.push_back(RandomNext());
    RandomReset();
    std::set<uint16_t> met;
    size_t d = 0;
    int none = 0;
    for (int i = 0; i < 2000; ++i) {
      RollMushaEncounter();
      const uint32_t roll = (draws[d] - 1) % 100 + 1;
      ++d;
      ASSERT_EQ(g_musha.encounter, roll < c.percent ? 1 : 0) << "roll " << roll;
      ASSERT_EQ(g_musha.percent, c.percent);
      if (!g_musha.encounter) {
        ++none;
        ASSERT_EQ(g_musha.enemy, 0);
        ASSERT_EQ(g_musha.enemyRec, 0);
        continue;
      }
      ++d;  // the list position
      ASSERT_TRUE(c.enemies.count(g_musha.enemy)) << g_musha.enemy;
      ASSERT_EQ(g_musha.enemyRec, 23 + g_musha.enemy);
      met.insert(g_musha.enemy);
    }
    EXPECT_EQ(met, c.enemies);
    // Region 3 at night: only a draw of 100 passes by.
    if (c.percent == 100) {
      EXPECT_GT(none, 0);
    }
  }
}

// The nightfall texts: three a region, all nine distinct, and whatever the
// region word holds the index stays inside the table.
TEST(MushaTexts, NightfallTextsStayInTheirTable) {
  std::set<std::string> seen;
  for (uint16_t region = 1; region <= 3; ++region)
    for (uint16_t kind = 0; kind <= 2; ++kind) {
      EXPECT_EQ(NightfallIndex(region, kind), (region - 1) * 3 + kind);
      seen.insert(NightfallText(region, kind));
    }
  EXPECT_EQ(seen.size(), kNightfallTexts);
  for (uint16_t region : {0, 4, 0xFFFF})
    for (uint16_t kind : {0, 2, 3, 0xFFFF}) EXPECT_LT(NightfallIndex(region, kind), kNightfallTexts);
  EXPECT_EQ(NightfallIndex(3, 2), kNightfallTexts - 1);
}

// The walk's direction: the pointer's sector around her place (232, 272),
// y growing downwards; held arrows override it; nothing held, she stops.
TEST(MushaWalkInput, PointerSectorsAndArrows) {
  struct Case {
    uint16_t button;
    int32_t x, y;
    uint32_t keys;
    int16_t dx, dy;
    uint16_t moving;
  };
  const Case cases[] = {
      {1, 300, 272, 0, 1, 0, 1},  {1, 300, 340, 0, 1, 1, 1},  {1, 232, 340, 0, 0, 1, 1},
      {1, 170, 330, 0, -1, 1, 1}, {1, 100, 272, 0, -1, 0, 1}, {1, 170, 210, 0, -1, -1, 1},
      {1, 232, 200, 0, 0, -1, 1}, {1, 300, 200, 0, 1, -1, 1}, {1, 300, 290, 0, 1, 0, 1},
      {1, 232, 272, 0, 0, 0, 1},  {0, 300, 272, 0, 0, 0, 0},
      // Arrows: bit 0 left, 1 right, 2 up, 3 down.
      {0, 0, 0, 1 | 4, -1, -1, 1}, {1, 300, 340, 8, 0, 1, 1}, {0, 0, 0, 2, 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " keys " << c.keys);
    g_leftButton = c.button;
    g_mouseX = c.x;
    g_mouseY = c.y;
    g_dirKeys = c.keys;
    ReadWalkInput();
    EXPECT_EQ(g_musha.dx, c.dx);
    EXPECT_EQ(g_musha.dy, c.dy);
    EXPECT_EQ(g_musha.moving, c.moving);
  }
  g_leftButton = 0;
  g_dirKeys = 0;
}

class Training : public trainingtest::TrainingFixture {
 protected:
  uint16_t Carried(uint16_t rec) const { return Peek16(RecWord(rec, kRecItems) + 2); }
  // Pair k of her carried items: category and index.
  std::pair<uint16_t, uint16_t> CarriedPair(uint16_t rec, uint16_t k) const {
    const uint16_t list = RecWord(rec, kRecItems);
    return {Peek16(list + 4 + 4 * k), Peek16(list + 6 + 4 * k)};
  }
  void FillCarried(uint16_t rec) {
    while (Carried(rec) < 15) ASSERT_EQ(AddInventoryItem(rec, 4, 0), 0u);
  }
  // A daughter that any monster beats.
  void MakeWeak(uint16_t girl) {
    for (uint32_t row : {kHp, kAttack, kDefence, kBattle10, kBattle11}) SetStat(girl, row, 1);
  }
  // Training in the rows given (the others as codes say), as the planner
  // leaves them.
  void PlanTraining(std::initializer_list<uint16_t> codes) {
    PeriodLengths[2] = static_cast<uint16_t>(DaysInNextMonth() - 20);
    uint32_t row = 0;
    for (uint16_t c : codes) {
      if (c != kActTraining) {
        PlanPeriod(row++, c);
        continue;
      }
      g_periodRow = row;
      g_planIndex = row;
      g_periodStartDay = PeriodStartDays[row];
      g_periodDays = PeriodLengths[row];
      ChooseMushaTraining();
      RedrawPeriodRow();
      ++row;
    }
    g_periodRow = 0;
    g_planIndex = row;
  }
};

// The departure's narration opens the adventure screen's empty window, on
// its first line.
TEST_F(Training, TheDepartureNarrationStandsOnTheWindowsFirstLine) {
  ASSERT_TRUE(Run(RunMushaDeparture));
  EXPECT_EQ(plat::Big5ToUtf8(FirstLine()), plat::Big5ToUtf8(DepartureNarration()));
}

// Her departure remark as the player reads it when its answer is offered:
// the caption on the window's first line, her name and whole remark after it.
TEST_F(Training, TheDepartureCaptionStandsAboveHerRemark) {
  MakeWeak(Girl());
  PlanTraining({kActTraining});
  std::vector<std::string> shown;
  ASSERT_TRUE(Run([&shown] {
    const uint32_t r = RunMonthSchedule();
    if (shown.empty() && (OverlayFlags() & 0x80) && g_menuItems.count == 1 &&
        std::string(g_menuItems.texts[0], g_menuItems.lengths[0]) == B5("有點擔心‥‥")) {
      for (uint8_t i = 0; i < 7; ++i) {
        std::string line = MainWindowTexts(i);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        shown.push_back(line);
      }
    }
    return r;
  }));
  ASSERT_FALSE(shown.empty()) << "the answer was never offered";
  EXPECT_EQ(plat::Big5ToUtf8(shown[0]), "武者修行");
  const std::string name = AreaText(RecWord(Girl(), kRecGivenName));
  EXPECT_EQ(shown[1].rfind(name, 0), 0u) << plat::Big5ToUtf8(shown[1]);
  std::string after;
  for (size_t i = 1; i < shown.size(); ++i) after += shown[i];
  bool whole = false;
  for (uint16_t level = 1; level <= 5; ++level) whole = whole || after == name + DepartureRemark(level);
  EXPECT_TRUE(whole) << plat::Big5ToUtf8(after);
}

TEST_F(Training, TreasuresAreTheirCategoryFourRows) {
  const uint16_t girl = Girl();
  for (uint16_t n = 1; n <= kTreasures; ++n) {
    SCOPED_TRACE(n);
    const uint16_t before = Carried(girl);
    ASSERT_EQ(TakeTreasure(n), 1u);
    ASSERT_EQ(Carried(girl), before + 1);
    const auto [cat, index] = CarriedPair(girl, before);
    EXPECT_EQ(cat, 4);
    EXPECT_STREQ(AreaText(Peek16(GetItemRow(4, index))), TreasureName(n));
  }
  FillCarried(girl);
  EXPECT_EQ(TakeTreasure(1), 0u);
  EXPECT_EQ(Carried(girl), 15);
  EXPECT_EQ(TakeTreasure(0), 0u);
  EXPECT_EQ(TakeTreasure(6), 0u);
}

// A battle lost on the first day: she flees home, the nine days left pass
// at home with no fatigue recovered and no reputation bonus; the trip's
// summary and the defeat remark are said. (The fixed draws bring the
// encounter at the end of the first day part.)
TEST_F(Training, ADefeatOnTheFirstDaySendsHerHomeForTheRest) {
  const uint16_t girl = Girl();
  MakeWeak(girl);
  SetStat(girl, kFatigue, 50);
  const uint16_t reputation = Stat(girl, kReputation);
  PlanTraining({kActTraining});
  ASSERT_TRUE(Run(RunMonthSchedule));
  EXPECT_EQ(g_musha.outcome, kTripLost);
  EXPECT_EQ(g_musha.dayNumber, 1);
  EXPECT_EQ(g_musha.homeDays, 9);
  EXPECT_EQ(g_musha.regained, 0);
  EXPECT_EQ(Stat(girl, kFatigue), 50);
  EXPECT_EQ(Stat(girl, kReputation), reputation);
  EXPECT_EQ(CurrentDate(), "1670/04/10");
  EXPECT_EQ(g_prevPeriodCode, 0);
  EXPECT_EQ(g_eventPicMode, 0);
  for (const char* line : {"被打敗了，逃回家來", "１日來的冒險，共計", "好痛喔，怪物好可怕",
                           "預定行程所剩下的９天"})
    EXPECT_NE(Said().find(line), std::string::npos) << line;
  EXPECT_EQ(Said().find("疲勞恢復了"), std::string::npos);
}

// Fleeing home turns the pacing on, and the lines of the days left at home
// are typed out under it.
TEST_F(Training, TheDaysLeftAfterADefeatAreTypedOut) {
  MakeWeak(Girl());
  PlanTraining({kActTraining});
  int pacedAtDaysLeft = -1;
  ASSERT_TRUE(Run([&pacedAtDaysLeft] {
    const uint32_t r = RunMonthSchedule();
    for (uint8_t i = 0; i < 7 && pacedAtDaysLeft < 0; ++i) {
      const char* line = MainWindowTexts(i);
      if (line && std::string(line).find(B5("所剩下")) != std::string::npos)
        pacedAtDaysLeft = g_typewriterOn;
    }
    return r;
  }));
  ASSERT_EQ(g_musha.outcome, kTripLost);
  EXPECT_EQ(pacedAtDaysLeft, 1);
}

int g_pictures91 = 0;
bool CountTrainingScreens(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y) {
  if (n == 64 && w == 640) ++g_pictures91;
  return DefaultPicKindCalls().directPng(n, w, h, x, y);
}

// Two training periods in a row are one trip: one departure, twenty days
// out with the night's gains (region 1: reputation + 1, stamina and
// fatigue + 1), and the summary at the trip's end, where the experience the
// victories gave is counted a second time.
TEST_F(Training, ConsecutivePeriodsAreOneTrip) {
  g_picKindCalls.directPng = CountTrainingScreens;
  g_pictures91 = 0;
  const uint16_t girl = Girl();
  MakeStrong(girl);
  SetStat(girl, kFatigue, 10);
  const uint16_t reputation = Stat(girl, kReputation), stamina = Stat(girl, kStamina);
  const uint16_t experience = Stat(girl, kExperience);
  PlanTraining({kActTraining, kActTraining});
  ASSERT_TRUE(Run(RunMonthSchedule));
  g_picKindCalls = DefaultPicKindCalls();
  EXPECT_EQ(CurrentDate(), "1670/04/20");
  EXPECT_EQ(g_musha.dayNumber, 20);
  EXPECT_EQ(g_prevPeriodCode, 0);
  EXPECT_EQ(Stat(girl, kFatigue), 30);
  EXPECT_EQ(Stat(girl, kStamina), stamina + 20);
  EXPECT_EQ(Stat(girl, kReputation), reputation + 20);
  const uint16_t tally = static_cast<uint16_t>(g_musha.expEnd - g_musha.expStart);
  EXPECT_GT(tally, 0);
  EXPECT_EQ(Stat(girl, kExperience), experience + 2 * tally);
  EXPECT_EQ(g_pictures91, 1);
  // A flight on the way leaves the message window its lines.
  EXPECT_NE(MainWindowTexts(0), nullptr);
  EXPECT_NE(Said().find("２０日來的冒險，共計"), std::string::npos);
  EXPECT_EQ(Said().find("１０日來的冒險"), std::string::npos);
}

// A day part after a night rolls at the day's rate.
TEST_F(Training, EveryDayStartsInDaylight) {
  g_musha.region = 1;
  g_musha.dayNight = 2;
  g_musha.percent = 0;
  for (int tick = 0; tick < 1000 && g_musha.percent == 0; ++tick) {
    RunMushaDay();
    OnTimerTick();
  }
  EXPECT_EQ(g_musha.dayNight, 1);
  EXPECT_EQ(g_musha.percent, 40);
}

// A period of no days in a saved schedule ends at once with the trip
// going on, instead of asking to be run again for ever.
TEST_F(Training, APeriodOfNoDaysEndsAtOnce) {
  g_periodDays = 0;
  uint16_t birthday = 7;
  uint32_t r = 0;
  for (int frame = 0; frame < 10 && !r; ++frame) r = RunMushaTraining(1, &birthday);
  EXPECT_EQ(r, kTripGoesOn);
  EXPECT_EQ(birthday, 0);
  EXPECT_EQ(g_musha.step, 0u);
}

// Her birthday on day 3 of a trip that goes on: nothing is said on the
// way; after the period the trip is summed up and the birthday kept late.
TEST_F(Training, ABirthdayOnTheTripIsKeptLate) {
  const uint16_t girl = Girl();
  MakeStrong(girl);
  WriteDateAt(ParamOf(girl, kParamBirthday), "1660/04/03");
  const uint16_t age = ParamOf(girl, kParamAge);
  PlanTraining({kActTraining});
  ASSERT_TRUE(Run([] {
    // The pointer on her own place: the driver's clicks do not walk her.
    if (!(OverlayFlags() & 0x80)) {
      g_mouseX = 232;
      g_mouseY = 272;
    }
    return RunMonthSchedule();
  }));
  EXPECT_EQ(g_musha.outcome, kTripGoesOn);
  EXPECT_EQ(g_musha.dayNumber, 10);
  EXPECT_EQ(ParamOf(girl, kParamAge), age + 1);
  const size_t summary = Said().find("１０日來的冒險，共計");
  ASSERT_NE(summary, std::string::npos);
  for (const char* line : {"７日，遲來的生日", "歲了。"}) {
    const size_t at = Said().find(line);
    EXPECT_NE(at, std::string::npos) << line;
    EXPECT_GT(at, summary) << line;
  }
}

// Chest 1 faced with her fifteen places full: the board says so, and the
// chest is closed again for a later try.
TEST_F(Training, AChestSheCannotTakeIsClosedAgain) {
  const uint16_t girl = Girl();
  FillCarried(girl);
  MushaAll(0, 0, 0, 4, 0);
  AdvMapOperation(kMapSetUp, 0, 0);
  g_advMap.x = 19;
  g_advMap.y = 90;
  uint32_t found = 0;
  for (int frame = 0; frame < 4 && !found; ++frame) found = AdvMapOperation(kMapWalk, 0, -1);
  ASSERT_EQ(found, (kMapChest << 16) | 1);
  const uint8_t* chest = &g_advMap.cells[(89 + 6) * g_advMap.width + 19 + 6];
  std::string board;
  bool shownOpen = false;
  const uint32_t done = Run([&] {
    if (const char* t = MapLabelTexts(1)) board = plat::Big5ToUtf8(t);
    shownOpen = shownOpen || *chest == 53;
    return RunMushaWalkStep(found);
  });
  EXPECT_EQ(done, 1u);
  EXPECT_NE(board.find("已經沒辦法帶了。"), std::string::npos) << board;
  EXPECT_TRUE(shownOpen);
  EXPECT_EQ(*chest, 52);
  EXPECT_EQ(Carried(girl), 15);
  MushaAll(0, 0, 0, 4, 0);
}

}  // namespace
