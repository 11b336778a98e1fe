/*
 * Checks the helpers that work on person records: clamped 16-bit sums, levels from experience, HP
 * and MP limits, stat fills and battle formulas. Most tests set rows or record words through the
 * fixture, call a helper and read the result back. A stat row has a word 1, which Stat reads by
 * default, and a word 2 that several helpers keep equal to it. Exact results after random draws
 * depend on a fixed draw sequence, so an extra draw before them changes the expected numbers.
 */
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim_fixture.h"

using simtest::AreaTest;
using simtest::StatCall;

namespace {

class RecordsTest : public AreaTest {};

// The second operand of AddClamped and SubtractClamped is signed, and a rise stops at 32767
// instead of 65535. 40000 - 1 stays 39999: a negative change does not pull a larger word down to
// that ceiling.
TEST(RecordArithmetic, SaturatingAndClampedSums) {
  EXPECT_EQ(AddSaturating(65000, 535), 65535u);
  EXPECT_EQ(AddSaturating(65000, 536), 65535u);
  EXPECT_EQ(AddSaturating(1, 2), 3u);
  EXPECT_EQ(AddClamped(32760, 30), 32767u);
  EXPECT_EQ(AddClamped(10, -30), 0u);
  EXPECT_EQ(AddClamped(40000, -1), 39999u);
  EXPECT_EQ(SubtractFloor(3, 5), 0u);
  EXPECT_EQ(SubtractClamped(32760, -30), 32767u);
  EXPECT_EQ(SubtractClamped(10, 30), 0u);
}

TEST(RecordArithmetic, LevelsFollowExperience) {
  struct Case {
    uint16_t experience, level;
  };
  // The steps fit 10 * n * (n + 1): level 3 starts at 120, level 4 at 200. 32767 gives 56 because
  // 31920 is reached and 33060 is not.
  const Case cases[] = {{0, 0},   {19, 0},  {20, 1},  {59, 1},     {60, 2},
                        {119, 2}, {120, 3}, {200, 4}, {32767, 56}, {65535, 80}};
  for (const Case& c : cases) EXPECT_EQ(LevelFromExperience(c.experience), c.level) << c.experience;
}

TEST_F(RecordsTest, ALevelJumpRaisesTheBattleValuesOnce) {
  const uint16_t girl = Girl();
  ASSERT_EQ(RecWord(girl, kRecLevel), 0u);
  const uint16_t row10 = Stat(girl, kBattle10), row11 = Stat(girl, kBattle11);
  SetStat(girl, kExperience, 120);
  EXPECT_EQ(CheckLevel(girl), 1u);
  EXPECT_EQ(RecWord(girl, kRecLevel), 3u);
  // Draws 7 and 130: 5 + 2 for row 11, then 5 + 5 for row 10, once for
  // the three levels.
  EXPECT_EQ(Stat(girl, kBattle11), row11 + 7u);
  EXPECT_EQ(Stat(girl, kBattle11, 2), row11 + 7u);
  EXPECT_EQ(Stat(girl, kBattle10), row10 + 10u);
  EXPECT_EQ(CheckLevel(girl), 0u);
  SetStat(girl, kExperience, 199);
  EXPECT_EQ(CheckLevel(girl), 0u);
  SetStat(girl, kExperience, 200);
  EXPECT_EQ(CheckLevel(girl), 1u);
  EXPECT_EQ(RecWord(girl, kRecLevel), 4u);
  EXPECT_EQ(Stat(girl, kBattle11), row11 + 7u + 8u);  // draw 123: 5 + 3
  // The level never goes down.
  SetStat(girl, kExperience, 0);
  EXPECT_EQ(CheckLevel(girl), 0u);
  EXPECT_EQ(RecWord(girl, kRecLevel), 4u);
}

TEST_F(RecordsTest, HpAndMpStayWithinTheirCaps) {
  const uint16_t girl = Girl();
  SetStat(girl, kStamina, 100);
  SetStat(girl, kHp, 90);
  ChangeHp(girl, 50);
  EXPECT_EQ(Stat(girl, kHp), 100u);
  EXPECT_EQ(Stat(girl, kHp, 2), 100u);
  ChangeHp(girl, -200);
  EXPECT_EQ(Stat(girl, kHp), 0u);

  SetStat(girl, kIntelligence, 30);
  SetStat(girl, kMp, 12);
  // The MP cap is 0 without a spell, so 12 + 5 ends at 0 and not 17. After LearnSpell the cap is
  // her intelligence, 30.
  ChangeMp(girl, 5);
  EXPECT_EQ(Stat(girl, kMp), 0u);  // she knows no spell
  RefillHpMp(girl);
  EXPECT_EQ(Stat(girl, kMp), 0u);
  EXPECT_EQ(Stat(girl, kHp), 100u);
  LearnSpell(girl, 1);
  RefillHpMp(girl);
  EXPECT_EQ(Stat(girl, kMp), 30u);
  ChangeMp(girl, 40);
  EXPECT_EQ(Stat(girl, kMp), 30u);
  ChangeMp(girl, -7);
  EXPECT_EQ(Stat(girl, kMp), 23u);

  uint16_t hp = 0;
  // LoseHp answers 1 while HP is left and 0 once it is gone. 100 - 60 leaves 40, then 40 - 60 is
  // floored at 0.
  EXPECT_EQ(LoseHp(girl, 60, &hp), 1u);
  EXPECT_EQ(hp, 40u);
  EXPECT_EQ(LoseHp(girl, 60, &hp), 0u);
  EXPECT_EQ(hp, 0u);
  EXPECT_EQ(sink_.calls.back(), (StatCall{kHp, 0, 0, true}));
}

TEST_F(RecordsTest, DerivedBodyValueAndFills) {
  const uint16_t girl = Girl();
  struct Case {
    uint16_t body5, body6, derived;
  };
  // The cases fit 210 - body5 / 10 + body6 / 10, floored at 0: 1500 and 400 give 210 - 150 + 40 =
  // 100, while 2500 and 300 would give -10.
  const Case cases[] = {{1500, 400, 100}, {2500, 300, 0}, {0, 0, 210}, {1300, 280, 108}, {2101, 0, 0}};
  for (const Case& c : cases) {
    SetParamOf(girl, kParamBody5, c.body5);
    SetParamOf(girl, kParamBody6, c.body6);
    DeriveBodyValue(girl);
    EXPECT_EQ(ParamOf(girl, kParamBody7), c.derived) << c.body5 << "," << c.body6;
  }

  // Words 1 and 2 start apart to show that the fill takes word 2. MP reaches 33 with no spell
  // taught here, unlike in RefillHpMp.
  SetStatWord(Rows(girl), kStamina, 1, 5);
  SetStatWord(Rows(girl), kStamina, 2, 70);
  SetStatWord(Rows(girl), kIntelligence, 2, 33);
  FillFromMaximum(girl);
  EXPECT_EQ(Stat(girl, kStamina), 70u);
  EXPECT_EQ(Stat(girl, kHp), 70u);
  EXPECT_EQ(Stat(girl, kMp), 33u);
  EXPECT_EQ(RecWord(girl, kRecStamina), 70u);
  SetStatWord(Rows(girl), kCharm, 2, 44);
  CopyStatsW2ToW1(girl);
  EXPECT_EQ(Stat(girl, kCharm), 44u);
}

TEST_F(RecordsTest, BattleRatesGuardEmptyDenominators) {
  const uint16_t a = GetPersonRecord(PersonIndex(1)), b = GetPersonRecord(PersonIndex(2));
  for (uint16_t rec : {a, b})
    for (uint32_t row : {kBattle10, kBattle11, kGrit}) SetStat(rec, row, 0);
  SetRecWord(a, kRecLevel, 0);
  SetRecWord(b, kRecLevel, 0);
  EXPECT_EQ(BattleRateByRow11(a, b), 0u);
  EXPECT_EQ(BattleRateByLevel(a, b), 0u);
  uint16_t x = 9, y = 9;
  BattleLevelRatios(a, b, &x, &y);
  EXPECT_EQ(x, 0u);
  EXPECT_EQ(y, 0u);
  BattleRatesByRow10(a, b, &x, &y);
  EXPECT_EQ(x, 40u);
  EXPECT_EQ(y, 40u);

  // Large values do not wrap: 32767 x 100 and level products.
  SetStat(a, kBattle11, 32767);
  SetStat(b, kBattle11, 32767);
  SetRecWord(a, kRecLevel, 50);
  SetRecWord(b, kRecLevel, 50);
  EXPECT_EQ(BattleRateByRow11(a, b), 50u);
  EXPECT_EQ(BattleRateByLevel(a, b), 50u);
  // Each rate is 40 plus the side's share of the row 10 sum: 30000 of 40000 is 75, giving 115, and
  // the other side gets 40 + 25. With both rows 0, just the 40 remains.
  SetStat(a, kBattle10, 30000);
  SetStat(b, kBattle10, 10000);
  BattleRatesByRow10(a, b, &x, &y);
  EXPECT_EQ(x, 115u);
  EXPECT_EQ(y, 65u);
  SetRecWord(a, kRecLevel, 2);
  SetStat(a, kGrit, 30);
  SetRecWord(b, kRecLevel, 5);
  SetStat(b, kGrit, 20);
  BattleLevelRatios(a, b, &x, &y);
  EXPECT_EQ(x, 100u);  // 5000 / 50
  EXPECT_EQ(y, 5u);    // 2000 / 90 = 22, then / 4
}

TEST_F(RecordsTest, DamagesNeverExceedTheirBase) {
  const uint16_t a = GetPersonRecord(PersonIndex(1)), b = GetPersonRecord(PersonIndex(2));
  SetStat(a, kAttack, 0);
  SetStat(a, kStrength, 10);
  SetStat(b, kDefence, 50);  // A's blows on B: base 0
  SetStat(b, kAttack, 30);
  SetStat(b, kStrength, 20);
  SetStat(a, kDefence, 10);  // B's blow on A: base 40
  SetStat(a, kStamina, 80);
  SetStat(a, kHp, 3);
  SetParamOf(b, kParamBlood, GetStateWord(104));  // class 1: RandomUpTo(h / 5)
  uint16_t d1, d2, d3, d4, s1, s2;
  // A base is attack plus strength less the other's defence, floored at 0. d1 is B's damage to A,
  // whose HP of 3 makes h / 5 zero.
  BattleDamages(a, b, &d1, &d2, &d3, &d4, &s1, &s2);
  EXPECT_EQ(d1, 1u);  // RandomUpTo(0) is 1
  EXPECT_EQ(d2, 0u);
  EXPECT_EQ(d4, 0u);
  EXPECT_EQ(s1, 100u);
  EXPECT_EQ(s2, 20u);

  // Class 4 with stamina 80: 20 + 1..20, held at the base of 40.
  SetParamOf(b, kParamBlood, GetStateWord(107));
  // The draws vary, so a range is checked. Its lower end of 21 is above A's 3 HP: damage is not
  // cut to the HP left.
  for (int i = 0; i < 50; ++i) {
    BattleDamages(a, b, &d1, &d2, &d3, &d4, &s1, &s2);
    EXPECT_GE(d1, 21u);
    EXPECT_LE(d1, 40u);
  }
  SetParamOf(b, kParamBlood, 0x7777);
  EXPECT_EQ(BloodTypeClass(b), 1u);
  SetParamOf(b, kParamBlood, GetStateWord(105));
  EXPECT_EQ(BloodTypeClass(b), 3u);
}

}  // namespace
