/*
 * Checks the engine that changes a person's stats and money through activities, lessons, fees,
 * items, illness, training and battle spoils. Tests prepare rows and money, run one operation,
 * then compare its return code, the stored values and the change calls recorded in sink_. The
 * order of those calls is part of what is tested, so sink_ is cleared between steps that are
 * judged separately. Several tests also check that a refused operation leaves money and stats as
 * they were. Rows are named inside activity data by the id in their word 0, not by row number.
 */
#include <cstring>

#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim_fixture.h"

using simtest::AreaTest;
using simtest::StatCall;

namespace {

// Scratch rows past the image, inside the area.
constexpr uint16_t kScratch = kImageEnd + 16;

class EngineTest : public AreaTest {
 protected:
  // An activity at the scratch place: money change and up to five pairs.
  uint16_t Activity(int16_t money, uint16_t bonusId,
                    std::initializer_list<std::pair<uint16_t, int16_t>> pairs) {
    // Activities share this one scratch place, so a new one overwrites the last. Clearing 30 bytes
    // removes old pairs; five pairs end at byte 26.
    std::memset(area_.data() + kScratch, 0, 30);
    Poke16(kScratch + 2, static_cast<uint16_t>(money));
    Poke16(kScratch + 4, bonusId);
    uint32_t k = 0;
    for (auto [id, amount] : pairs) {
      // Pair k takes four bytes from offset 6, id first and signed amount second: pair 2 has its
      // id at 14 and its amount at 16.
      Poke16(kScratch + 6 + 4 * k, id);
      Poke16(kScratch + 8 + 4 * k, static_cast<uint16_t>(amount));
      ++k;
    }
    return kScratch;
  }
  // Word 0 of a row is its id, the value the engine looks up when it applies a pair.
  uint16_t Id(uint32_t row) const { return StatWord(Rows(Girl()), row, 0); }
};

TEST_F(EngineTest, NormalisationClampsBothWordsThenCopiesTheSecond) {
  struct Case {
    uint16_t w1, w2, result;
  };
  // Words from 0xC000 up count as negative and become 0; 0x8000 to 0xBFFF count as overflow and
  // become 0x7FFF. The second word decides the result: 7 and 5 give 5 in both words, and 100 with
  // 0xC000 gives 0.
  const Case cases[] = {
      {5, 7, 7},           {7, 5, 5},          {0xFFEC, 0xFFEC, 0},  // 10 - 30 wrapped
      {0xC000, 9, 9},      {100, 0xC000, 0},   {100, 0xBFFF, 0x7FFF},
      {100, 0x8000, 0x7FFF}, {0xFFFF, 0x7FFF, 0x7FFF}, {1, 0, 0},
  };
  for (const Case& c : cases) {
    // Both work tables get the same input, since one NormalizeStatRows call has to treat the two
    // alike.
    g_workStats[3][1] = c.w1;
    g_workStats[3][2] = c.w2;
    g_workStats2[17][1] = c.w1;
    g_workStats2[17][2] = c.w2;
    NormalizeStatRows();
    EXPECT_EQ(g_workStats[3][1], c.result) << c.w1 << "," << c.w2;
    EXPECT_EQ(g_workStats[3][2], c.result);
    EXPECT_EQ(g_workStats2[17][1], c.result);
  }
}

TEST_F(EngineTest, ActivityStopsAtTheFirstPairThatNamesNoRow) {
  const uint16_t girl = Girl();
  SetStat(girl, kStamina, 10);
  SetStat(girl, kStrength, 32760);
  SetStat(girl, kCharm, 32760);
  SetMoney(girl, 100);
  // The id 0x1234 names no row, so the charm pair behind it is not reached and charm keeps 32760.
  // Stamina, ahead of it, goes from 10 - 30 to 0, and the money change applies regardless of the
  // broken list.
  uint16_t act = Activity(15, 0, {{Id(kStamina), -30}, {0x1234, 5}, {Id(kCharm), 30}});
  ApplyActivityEffect(girl, act, Rows(girl), Params(girl));
  EXPECT_EQ(Stat(girl, kStamina), 0u);
  EXPECT_EQ(Stat(girl, kCharm), 32760u);
  EXPECT_EQ(Money(girl), 115u);
  EXPECT_EQ(sink_.Rows(), (std::vector<uint16_t>{kStamina}));

  // Both limits at once: 32760 + 30 stops at 32767, and 115 - 200 stops at 0 instead of wrapping.
  act = Activity(-200, 0, {{Id(kStrength), 30}, {Id(kCharm), 1}});
  ApplyActivityEffect(girl, act, Rows(girl), Params(girl));
  EXPECT_EQ(Stat(girl, kStrength), 32767u);
  EXPECT_EQ(Stat(girl, kStrength, 2), 32767u);
  EXPECT_EQ(Money(girl), 0u);
  // The battle HP follows the stamina it is capped by.
  EXPECT_EQ(Stat(girl, kHp), 0u);
}

TEST_F(EngineTest, ChangesAreAnnouncedInTheirOrderUnlessNoticesAreOff) {
  const uint16_t girl = Girl();
  SetMoney(girl, 1000);
  // The pairs are deliberately not in a fixed stat order, because the calls must come in the order
  // of the pairs.
  uint16_t act = Activity(0, 0, {{Id(kCharm), 1}, {Id(kStamina), 2}, {Id(kFatigue), 4}});
  ApplyActivityEffect(girl, act, Rows(girl), Params(girl));
  EXPECT_EQ(sink_.calls, (std::vector<StatCall>{{kCharm, 19, 0, true},
                                                {kStamina, 42, 0, true},
                                                {kFatigue, 4, 0, true}}));
  sink_.calls.clear();
  ASSERT_EQ(ApplyStudyGain(girl, Rows(girl), Params(girl), 3, 2, 0), 0u);
  EXPECT_EQ(sink_.Rows(), (std::vector<uint16_t>{kIntelligence, kFatigue}));
  sink_.calls.clear();
  ASSERT_EQ(SpendPocketMoney(Rows(girl), Params(girl), 4), 0u);
  EXPECT_EQ(sink_.Rows(), (std::vector<uint16_t>{kFatigue, kMorality}));

  sink_.calls.clear();
  g_changeNoticesOff = 1;
  // Switching notices off does not stop the change: the same activity takes charm from 19 to 20.
  // Calls that still arrive must carry redraw as false.
  ApplyActivityEffect(girl, act, Rows(girl), Params(girl));
  EXPECT_EQ(Stat(girl, kCharm), 20u);
  for (const StatCall& c : sink_.calls) EXPECT_FALSE(c.redraw);
}

TEST_F(EngineTest, SuccessRatesAreTakenIn32Bits) {
  const uint16_t girl = Girl();
  uint16_t act = Activity(0, Id(kCharm), {});
  struct Case {
    uint16_t grit, bonus, fatigue, flags, rate;
  };
  // The rate is (grit + bonus) * 100 / (grit + bonus + fatigue), with a third of it left when she
  // is ill: 50 of 100 gives 50, or 16 when ill. At 32767 the product is far beyond 16 bits, and a
  // zero sum must give 0 without a division.
  const Case cases[] = {
      {30, 20, 50, 0, 50},      {30, 20, 50, kFlagIll, 16},  {0, 0, 0, 0, 0},
      {32767, 32767, 32767, 0, 66}, {32767, 32767, 0, kFlagIll, 33},
  };
  for (const Case& c : cases) {
    SetStat(girl, kGrit, c.grit);
    SetStat(girl, kCharm, c.bonus);
    SetStat(girl, kFatigue, c.fatigue);
    SetRecWord(girl, kRecFlags, static_cast<uint16_t>(kFlagRaised | c.flags));
    EXPECT_EQ(ActivitySuccessRate(girl, act, Rows(girl)), c.rate) << c.grit << " " << c.flags;
  }
  // A bonus id that names no row counts as 0.
  SetStat(girl, kGrit, 10);
  SetStat(girl, kFatigue, 10);
  SetRecWord(girl, kRecFlags, kFlagRaised);
  EXPECT_EQ(ActivitySuccessRate(girl, Activity(0, 0x4321, {}), Rows(girl)), 50u);

  for (uint32_t row : {kIntelligence, kElegance, kStamina}) SetStat(girl, row, 0);
  SetStat(girl, kGrit, 0);
  SetStat(girl, kFatigue, 0);
  EXPECT_EQ(StudySuccessRate(Rows(girl)), 0u);
  EXPECT_EQ(MannersSuccessRate(Rows(girl)), 0u);
  EXPECT_EQ(MartialSuccessRate(Rows(girl)), 0u);
  for (uint32_t row : {kIntelligence, kElegance, kStamina, kGrit, kFatigue}) SetStat(girl, row, 32767);
  // With equal rows the study rate is one part in three, while the manners and martial rates are
  // two parts in three.
  EXPECT_EQ(StudySuccessRate(Rows(girl)), 33u);
  EXPECT_EQ(MannersSuccessRate(Rows(girl)), 66u);
  EXPECT_EQ(MartialSuccessRate(Rows(girl)), 66u);
}

TEST_F(EngineTest, FeesAndPocketMoneyWithExactMoney) {
  const uint16_t girl = Girl();
  SetMoney(girl, 40);
  // One coin short is refused with 2 and nothing is taken; a fee equal to the money is accepted.
  EXPECT_EQ(PayFee(Params(girl), 41), 2u);
  EXPECT_EQ(Money(girl), 40u);
  EXPECT_EQ(PayFee(Params(girl), 40), 0u);
  EXPECT_EQ(Money(girl), 0u);

  SetMoney(girl, 9);
  SetStat(girl, kFatigue, 12);
  SetStat(girl, kMorality, 3);
  EXPECT_EQ(SpendPocketMoney(Rows(girl), Params(girl), 10), 2u);
  EXPECT_EQ(Stat(girl, kFatigue), 12u);
  EXPECT_TRUE(sink_.calls.empty());
  SetMoney(girl, 10);
  // Ten coins relieve ten points of fatigue and cost half as much morality.
  EXPECT_EQ(SpendPocketMoney(Rows(girl), Params(girl), 10), 0u);
  EXPECT_EQ(Money(girl), 0u);
  EXPECT_EQ(Stat(girl, kFatigue), 2u);
  EXPECT_EQ(Stat(girl, kMorality), 0u);  // 3 - 5 floored
  SetMoney(girl, 10);
  // She now has enough money, but fatigue 2 and morality 0 from the call before. The answer 1 is
  // therefore distinct from the 2 for too little money.
  EXPECT_EQ(SpendPocketMoney(Rows(girl), Params(girl), 10), 1u);

  // The lesson fee is checked before anything changes.
  SetMoney(girl, 5);
  sink_.calls.clear();
  // The last argument is the fee. 6 against 5 coins refuses the lesson before a stat moves or a
  // call is sent.
  EXPECT_EQ(ApplyMannersGain(Rows(girl), Params(girl), 5, 5, 6), 2u);
  EXPECT_TRUE(sink_.calls.empty());
  EXPECT_EQ(ApplyMartialGain(girl, Rows(girl), Params(girl), 5, 5, 5), 0u);
  EXPECT_EQ(Money(girl), 0u);
  EXPECT_EQ(Stat(girl, kExperience), 5u);
}

TEST_F(EngineTest, MoneyAdditionsStopAt65535AndGoToTheDaughter) {
  const uint16_t girl = Girl(), other = GetPersonRecord(PersonIndex(5));
  SetMoney(girl, 65000);
  AddMoney(Params(girl), 600);
  EXPECT_EQ(Money(girl), 65535u);
  SetMoney(girl, 100);
  uint16_t otherMoney = Money(other);
  // Makes the other person the last one the engine worked on. AddThousandGold must still pay the
  // daughter and leave this person's money alone.
  ApplyActivityEffect(other, Activity(0, 0, {}), Rows(other), Params(other));
  AddThousandGold();
  EXPECT_EQ(Money(girl), 1100u);
  EXPECT_EQ(Money(other), otherMoney);
}

TEST_F(EngineTest, BuyingNeedsRoomAndMoney) {
  const uint16_t girl = Girl();
  uint16_t item = GetItemRow(4, 3);  // 書本, 199
  SetMoney(girl, 198);
  // BuyItem answers 0 when bought, 1 when the money is short and 2 when the list is full. Room is
  // tested first, so a full list gives 2 even with no money.
  EXPECT_EQ(BuyItem(girl, item, 4, 3), 1u);
  SetMoney(girl, 199);
  EXPECT_EQ(BuyItem(girl, item, 4, 3), 0u);
  EXPECT_EQ(Money(girl), 0u);
  uint16_t list = RecWord(girl, kRecItems);
  // The list keeps its count at +2 and from +4 on pairs of category and index, four bytes each.
  EXPECT_EQ(Peek16(list + 2), 1u);
  EXPECT_EQ(Peek16(list + 4), 4u);
  EXPECT_EQ(Peek16(list + 6), 3u);
  // Fourteen more items bring the count to 15, the most the list takes.
  for (int i = 1; i < 15; ++i) ASSERT_EQ(AddInventoryItem(girl, 0, static_cast<uint16_t>(i % 4)), 0u);
  EXPECT_EQ(AddInventoryItem(girl, 0, 0), 2u);
  SetMoney(girl, 0);
  EXPECT_EQ(BuyItem(girl, item, 4, 3), 2u);  // full, even with too little money
  SetMoney(girl, 60000);
  EXPECT_EQ(BuyItem(girl, item, 4, 3), 2u);
  EXPECT_EQ(Money(girl), 60000u);

  // Later pairs move down by one, so the item added second, category 0 and index 1, becomes the
  // first.
  RemoveInventoryItem(girl, 0);
  EXPECT_EQ(Peek16(list + 2), 14u);
  EXPECT_EQ(Peek16(list + 4), 0u);
  EXPECT_EQ(Peek16(list + 6), 1u);
  // A position at or past the count removes nothing; the last pair stays.
  const uint16_t lastCategory = Peek16(list + 4 + 4 * 13), lastIndex = Peek16(list + 6 + 4 * 13);
  // 14 equals the present count and 15 was the count before the removal, so an off-by-one bound
  // would show here.
  for (uint32_t past : {14u, 15u, 40000u}) {
    RemoveInventoryItem(girl, past);
    EXPECT_EQ(Peek16(list + 2), 14u) << past;
    EXPECT_EQ(Peek16(list + 4 + 4 * 13), lastCategory) << past;
    EXPECT_EQ(Peek16(list + 6 + 4 * 13), lastIndex) << past;
  }
  RemoveInventoryItem(girl, 13);
  EXPECT_EQ(Peek16(list + 2), 13u);
  // The sell price is half the price rounded down, so an item of price 1 brings nothing.
  EXPECT_EQ(GetSellPrice(GetItemRow(3, 0)), 75u);  // 151
  EXPECT_EQ(GetSellPrice(GetItemRow(0, 0)), 0u);   // 1
}

TEST_F(EngineTest, EquipAndUnequipRoundTrip) {
  const uint16_t girl = Girl();
  const uint16_t sword = GetItemRow(0, 4);  // attack +20, elegance -2
  const uint16_t attack = Stat(girl, kAttack), elegance = Stat(girl, kElegance);
  EXPECT_EQ(EquipItem(girl, 0, 4, sword, Rows(girl), Params(girl)), 0u);
  EXPECT_EQ(Stat(girl, kAttack), attack + 20u);
  EXPECT_EQ(Stat(girl, kElegance), elegance - 2u);
  EXPECT_EQ(IsEquipped(girl, 0, 4), 1u);
  uint16_t row = 0;
  EXPECT_EQ(GetEquippedItem(girl, 0, g_itemRowTable, &row), 0u);
  EXPECT_EQ(row, sword);

  sink_.calls.clear();
  // Category 0 is already in use, so the second item is refused with 1; the first stays on and its
  // bonus is not added again.
  EXPECT_EQ(EquipItem(girl, 0, 1, GetItemRow(0, 1), Rows(girl), Params(girl)), 1u);
  EXPECT_EQ(Stat(girl, kAttack), attack + 20u);
  EXPECT_TRUE(sink_.calls.empty());

  // Unequipping applies the item's pairs with reversed sign, in pair order. The 1 passed here
  // appears as the third field of both calls, and g_changeStyle must be 0 afterwards.
  EXPECT_EQ(UnequipItem(girl, 0, g_itemRowTable, 1, Rows(girl), Params(girl)), 0u);
  EXPECT_EQ(Stat(girl, kAttack), attack);
  EXPECT_EQ(Stat(girl, kElegance), elegance);
  EXPECT_EQ(sink_.calls, (std::vector<StatCall>{{kAttack, attack, 1, true},
                                                {kElegance, elegance, 1, true}}));
  EXPECT_EQ(g_changeStyle, 0u);
  EXPECT_EQ(UnequipItem(girl, 0, g_itemRowTable, 1, Rows(girl), Params(girl)), 1u);
  EXPECT_EQ(GetEquippedItem(girl, 0, g_itemRowTable, &row), 1u);
  EXPECT_EQ(Peek16(RecWord(girl, kRecEquip)), kEmptySlot);

  // An item whose first pair names no row changes nothing, not even a cap.
  SetStat(girl, kHp, 500);
  // HP 500 is far above her stamina, so a capping pass would be visible as a drop.
  ApplyItemEffect(girl, Rows(girl), Params(girl), GetItemRow(5, 0));
  EXPECT_EQ(Stat(girl, kHp), 500u);
}

TEST_F(EngineTest, IllnessDayTakesItsTollAndAnnouncesInTwoParts) {
  const uint16_t girl = Girl();
  ApplyIllnessDay(girl);
  EXPECT_TRUE(sink_.calls.empty());
  SetRecWord(girl, kRecFlags, kFlagRaised | kFlagIll);
  SetStat(girl, kFatigue, 600);
  SetStat(girl, kElegance, 2);
  const uint16_t stamina = Stat(girl, kStamina);
  // The elegance of 2 is floored at 0 instead of wrapping. HP ends at the lowered stamina, and the
  // copy in kRecStamina has to match it.
  ApplyIllnessDay(girl);
  EXPECT_EQ(Stat(girl, kStamina), stamina - 3u);
  EXPECT_EQ(Stat(girl, kElegance), 0u);
  EXPECT_EQ(Stat(girl, kFatigue), 600u);
  EXPECT_EQ(sink_.Rows(), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Stat(girl, kHp), stamina - 3u);
  EXPECT_EQ(RecWord(girl, kRecStamina), stamina - 3u);
}

TEST_F(EngineTest, TrainingDayKeepsTheDaughtersHp) {
  const uint16_t girl = Girl();
  SetStat(girl, kStamina, 100);
  SetStat(girl, kHp, 50);
  // Stamina rises by one a day. With just the raised flag HP stays at 50, but once the ill flag is
  // added the same call fills HP to the new stamina of 102.
  TrainingDayGain(girl);  // flags 0x8000: only the cap
  EXPECT_EQ(Stat(girl, kStamina), 101u);
  EXPECT_EQ(Stat(girl, kHp), 50u);
  SetRecWord(girl, kRecFlags, kFlagRaised | kFlagIll);
  TrainingDayGain(girl);
  EXPECT_EQ(Stat(girl, kHp), 102u);
}

TEST_F(EngineTest, BattleSpoilsAndFatigueRelief) {
  const uint16_t girl = Girl(), foe = GetPersonRecord(PersonIndex(24));
  SetRecWord(foe, kRecLevel, 4);
  SetMoney(foe, 300);
  SetMoney(girl, 65400);
  uint16_t money = 0, exp = 0;
  // The reported money is the foe's full 300 although her purse stops at 65535, since 65400 + 300
  // would be 65700. The experience gained equals the foe's level.
  TakeBattleSpoils(girl, foe, &money, &exp);
  EXPECT_EQ(money, 300u);
  EXPECT_EQ(exp, 4u);
  EXPECT_EQ(Money(girl), 65535u);
  EXPECT_EQ(Stat(girl, kExperience), 4u);

  SetStat(girl, kFatigue, 5);
  sink_.calls.clear();
  ReduceFatigue(girl, 9);
  EXPECT_EQ(Stat(girl, kFatigue), 0u);
  EXPECT_EQ(sink_.calls, (std::vector<StatCall>{{kFatigue, 0, 0, true}}));
}

}  // namespace
