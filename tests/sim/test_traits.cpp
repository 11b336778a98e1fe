/*
 * Checks the slower changes in a person: monthly illness and conduct, growth and drift, birthdays,
 * trait and fame classes, contest rankings and the effects of scenes. Many tests are tables whose
 * values sit on either side of a limit, so moving a limit by one breaks a case. Results that
 * depend on chance are either pinned by choosing the draw or checked as a range. Experience has a
 * state of its own, because gains can wait in g_pendingExperience until a later call commits them.
 */
#include <algorithm>

#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "sim_fixture.h"

using simtest::AreaTest;

namespace {

class TraitsTest : public AreaTest {
 protected:
  // Sets the seven stats that the trait search compares. Fatigue is left out, so tests can set it
  // separately.
  void SetBasic(uint16_t rec, uint16_t v) {
    for (uint32_t row : {kStamina, kStrength, kIntelligence, kElegance, kGrit, kCharm, kMorality})
      SetStat(rec, row, v);
  }
};

TEST_F(TraitsTest, ConditionRollsOfTheMonth) {
  const uint16_t girl = Girl();
  struct Case {
    const char* what;
    uint16_t fatigue, stamina, morality, flags;
    int32_t skip;  // draws skipped after the reset
    uint32_t result;
    uint16_t kind, flagsAfter, chance;
  };
  // The chance is held within 0 to 100 and is worked out even when she is already ill. Recovery
  // from delinquency needs morality above 30. Turning bad replaces the ill flag rather than
  // joining it, so the two flags do not end up set together in these cases.
  const Case cases[] = {
      // Chance 40 - 10 - 50 < 0: never ill; morality 30 keeps her well.
      {"no chance of illness", 40, 80, 30, 0, 0, 0, 0, 0, 0},
      // Chance 100: ill unless the second draw is 90 or more (draws 7, 30).
      {"falls ill", 200, 0, 30, 0, 0, 1, 2, kFlagIll, 100},
      {"second draw 96 spares her", 200, 0, 30, 0, 3, 0, 0, 0, 100},
      {"an ill girl stays ill", 200, 0, 30, kFlagIll, 0, 0, 0, kFlagIll, 100},
      {"delinquent with morality 30 stays so", 0, 0, 30, kFlagDelinquent, 0, 0, 0, kFlagDelinquent, 0},
      {"delinquent with morality 31 recovers", 0, 0, 31, kFlagDelinquent, 0, 1, 0, 0, 0},
      {"morality 2 turns her bad", 0, 0, 2, 0, 0, 1, 1, kFlagDelinquent, 0},
      {"ill girl of low morality turns bad", 0, 0, 2, kFlagIll, 0, 1, 1, kFlagDelinquent, 0},
      {"a draw of 90 or more cures", 0, 0, 2, kFlagIll, 3, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetStat(girl, kFatigue, c.fatigue);
    SetStat(girl, kStamina, c.stamina);
    SetStat(girl, kMorality, c.morality);
    SetRecWord(girl, kRecFlags, static_cast<uint16_t>(kFlagRaised | c.flags));
    // The index is set after the reset so that skip counts from the start of the draw sequence.
    RandomReset();
    g_randIndex = c.skip;
    uint16_t kind = 99;
    EXPECT_EQ(MonthlyConditionCheck(girl, &kind), c.result);
    // Kind has a meaning just when a change is reported, so the 99 is not checked for a result of
    // 0.
    if (c.result) {
      EXPECT_EQ(kind, c.kind);
    }
    EXPECT_EQ(RecWord(girl, kRecFlags), kFlagRaised | c.flagsAfter);
    EXPECT_EQ(g_illnessChance, c.chance);
  }
}

TEST_F(TraitsTest, StrongestAndWeakestTraits) {
  const uint16_t girl = Girl();
  SetBasic(girl, 50);
  // On a tie the strongest search takes the last trait and the weakest takes the first, hence 6
  // and 0 for seven equal stats.
  EXPECT_EQ(GetStrongestTrait(girl, 0), 6u);
  EXPECT_EQ(GetWeakestTrait(girl, 0), 0u);
  SetStat(girl, kGrit, 90);
  EXPECT_EQ(GetStrongestTrait(girl, 0), 4u);
  // With the second argument 1, grit is left out of the search: its 90 is ignored and the tie
  // among the rest gives 6 again.
  EXPECT_EQ(GetStrongestTrait(girl, 1), 6u);
  SetStat(girl, kGrit, 10);
  EXPECT_EQ(GetWeakestTrait(girl, 0), 4u);
  EXPECT_EQ(GetWeakestTrait(girl, 1), 0u);
  SetStat(girl, kCharm, 70);
  EXPECT_EQ(GetStrongestTrait(girl, 1), 5u);
  SetStat(girl, kFatigue, 999);  // fatigue is no basic stat
  EXPECT_EQ(GetStrongestTrait(girl, 1), 5u);
}

TEST_F(TraitsTest, ClassesOfFameAudienceFatigueAndElegance) {
  const uint16_t girl = Girl();
  struct Fame {
    uint16_t reputation, cls;
  };
  // 9 and 10, 39 and 40, and 99 and 100 are neighbours on either side of a class limit.
  const Fame fames[] = {{0, 1}, {9, 1}, {10, 2}, {39, 3}, {40, 4}, {99, 6}, {100, 7}};
  // The daughter's fame, whoever the engine worked on last.
  GetStrongestTrait(GetPersonRecord(PersonIndex(7)), 0);
  for (const Fame& f : fames) {
    SetStat(girl, kReputation, f.reputation);
    EXPECT_EQ(GetFameClass(), f.cls) << f.reputation;
  }
  struct Level {
    uint16_t elegance, audience, a, b;
  };
  // The three scales have different limits: 69 and 70 differ in b alone. They also stop at
  // different tops, with audience and a at 6 and b at 3.
  const Level levels[] = {{0, 0, 1, 1},   {30, 0, 1, 1},  {31, 0, 2, 2},   {40, 1, 2, 2},
                          {69, 2, 3, 2},  {70, 2, 3, 3},  {100, 2, 3, 3},  {239, 3, 6, 3},
                          {600, 6, 6, 3}, {32767, 6, 6, 3}};
  for (const Level& l : levels) {
    SetStat(girl, kElegance, l.elegance);
    EXPECT_EQ(GetAudienceLevel(girl), l.audience) << l.elegance;
    uint16_t a = 0, b = 0;
    EleganceClasses(girl, &a, &b);
    EXPECT_EQ(a, l.a) << l.elegance;
    EXPECT_EQ(b, l.b) << l.elegance;
  }
  const uint16_t fatigue[][2] = {{30, 0}, {31, 1}, {60, 1}, {120, 2}, {150, 3}, {151, 4}};
  for (auto& f : fatigue) {
    SetStat(girl, kFatigue, f[0]);
    EXPECT_EQ(FatigueClass(girl), f[1]) << f[0];
  }
}

TEST_F(TraitsTest, ExperienceWaitsUntilItIsCommitted) {
  const uint16_t girl = Girl();
  // With null pointers the gain is just held as pending. The later call with both pointers commits
  // 5 + 5 + 5 to words 1 and 2, reports 0 and 15, and empties the pending sum.
  AddExperience(girl, 5, nullptr, nullptr);
  AddExperience(girl, 5, nullptr, nullptr);
  AddExperience(girl, 5, nullptr, nullptr);
  EXPECT_EQ(Stat(girl, kExperience), 0u);
  uint16_t before = 9, after = 9;
  AddExperience(girl, 0, &before, &after);
  EXPECT_EQ(before, 0u);
  EXPECT_EQ(after, 15u);
  EXPECT_EQ(Stat(girl, kExperience, 2), 15u);
  EXPECT_EQ(g_pendingExperience, 0u);

  SetStat(girl, kReputation, 65530);
  AddReputationByKind(girl, 8, 0);
  EXPECT_EQ(Stat(girl, kReputation), 65535u);
  // Each entry is kind, amount and expected gain. Kind 1 gives a tenth rounded down, so 57 adds 5;
  // kinds 5, 6 and 7 give 80, 60 and 1 even for amount 0; kind 9 adds nothing for 500.
  const uint16_t kinds[][3] = {{1, 57, 5}, {4, 9, 0}, {5, 0, 80}, {6, 0, 60}, {7, 0, 1}, {9, 500, 0}};
  for (auto& k : kinds) {
    SetStat(girl, kReputation, 0);
    AddReputationByKind(girl, k[0], k[1]);
    EXPECT_EQ(Stat(girl, kReputation), k[2]) << k[0];
  }
}

TEST_F(TraitsTest, ContestRankings) {
  uint16_t records[10];
  const uint16_t figures[10] = {90, 103, 98, 120, 100, 50, 101, 99, 0, 140};
  for (uint16_t i = 0; i < 10; ++i) {
    records[i] = GetPersonRecord(PersonIndex(34 + i));
    SetParamOf(records[i], kParamBody7, figures[i]);
  }
  // Mode 2 ranks by distance from 100, nearest first: 98 is 2 away, 103 is 3 and 90 is 10. The
  // result holds positions in records, not the records themselves.
  const uint16_t* order = RankPersons(records, 2);
  std::vector<uint16_t> got(order, order + 10);
  // 100, 101 / 99, 98, 103, 90, 120, 140, 50, 0; ties keep the exchange order.
  EXPECT_EQ(got[0], 4u);
  auto pos = [&](uint16_t i) { return std::find(got.begin(), got.end(), i) - got.begin(); };
  EXPECT_LT(pos(2), pos(1));  // 98 before 103
  EXPECT_LT(pos(1), pos(0));  // 103 before 90
  EXPECT_EQ(got[9], 8u);

  const uint16_t scores[10] = {5, 9, 1, 9, 0, 3, 7, 2, 8, 4};
  order = RankTen(scores);
  // RankTen puts the highest score first. The two 9s, at positions 1 and 3, keep their order.
  EXPECT_EQ(order[0], 1u);
  EXPECT_EQ(order[1], 3u);
  EXPECT_EQ(order[9], 4u);
  uint16_t sum[10];
  SumThree(scores, scores, figures, sum);
  EXPECT_EQ(sum[9], 148u);
}

TEST_F(TraitsTest, MonthEndGrowthAndDrift) {
  const uint16_t girl = Girl(), other = GetPersonRecord(PersonIndex(3));
  const uint16_t stamina = Stat(girl, kStamina);
  // The drift passes over the daughter and works on other persons.
  MonthlyStatDrift(girl);
  EXPECT_EQ(Stat(girl, kStamina), stamina);

  SetStat(other, kSpread, 0);  // held at 20: steps of 1..6
  // 24 months of at most 6 points move charm by no more than 144, so starting at 1000 keeps the
  // limits from shortening a step.
  SetStat(other, kCharm, 1000);
  for (int month = 0; month < 24; ++month) {
    uint16_t before = Stat(other, kCharm);
    MonthlyStatDrift(other);
    int diff = static_cast<int>(Stat(other, kCharm)) - before;
    EXPECT_TRUE(diff != 0 && diff >= -6 && diff <= 6) << diff;
    EXPECT_EQ(Stat(other, kCharm, 2), Stat(other, kCharm));
  }

  SetParamOf(girl, kParamAge, 21);
  SetStat(girl, kFatigue, 80);
  uint16_t height = ParamOf(girl, kParamBody5), weight = ParamOf(girl, kParamBody6);
  for (int month = 0; month < 12; ++month) MonthlyBodyGrowth(girl);
  EXPECT_EQ(ParamOf(girl, kParamBody5), height);  // no growth from 21
  EXPECT_GE(ParamOf(girl, kParamBody6), weight + 12u);
  EXPECT_LE(ParamOf(girl, kParamBody6), weight + 24u);  // 1..2 with fatigue above 69
}

TEST_F(TraitsTest, BirthdayComparesMonthAndDay) {
  const uint16_t girl = Girl();
  uint16_t age = 0;
  // The age is written even when it is not her birthday, while the return value tells whether she
  // grew older.
  EXPECT_EQ(BirthdayAgeUp(girl, g_dataDir, &age), 0u);
  EXPECT_EQ(age, 10u);
  WriteDateAt(g_currentDateRec, "1670/05/04");
  EXPECT_EQ(BirthdayAgeUp(girl, g_dataDir, &age), 1u);
  EXPECT_EQ(age, 11u);
}

TEST_F(TraitsTest, SceneEffects) {
  const uint16_t girl = Girl();
  SetStat(girl, kGrit, 10);
  SetStat(girl, kFatigue, 41);
  // Fatigue 41 is halved and rounded down to 20, with answer 1. At fatigue 5 the same talk answers
  // 2 and takes 5 from grit instead.
  EXPECT_EQ(TalkEffect(girl, 1, 5), 1u);
  EXPECT_EQ(Stat(girl, kFatigue), 20u);
  SetStat(girl, kFatigue, 5);
  EXPECT_EQ(TalkEffect(girl, 1, 5), 2u);
  EXPECT_EQ(Stat(girl, kGrit), 5u);
  SetRecWord(girl, kRecFlags, kFlagRaised | kFlagDelinquent);
  EXPECT_EQ(TalkEffect(girl, 1, 5), 2u);
  EXPECT_EQ(Stat(girl, kGrit), 0u);
  EXPECT_EQ(TalkEffect(girl, 3, 5), 2u);
  SetBasic(girl, 20);
  SetStat(girl, kCharm, 40);
  // Charm gains 12 and morality loses the same 12.
  EXPECT_EQ(TalkEffect(girl, 6, 2), 1u);
  EXPECT_EQ(Stat(girl, kCharm), 52u);
  EXPECT_EQ(Stat(girl, kMorality), 8u);

  uint16_t a = 0, b = 0;
  SetMoney(girl, 99);
  EXPECT_EQ(PayVacationFee(Rows(girl), Params(girl), 100, &a, &b), 2u);
  EXPECT_EQ(Money(girl), 99u);
  SetMoney(girl, 100);
  SetStat(girl, kMorality, 500);
  EXPECT_EQ(PayVacationFee(Rows(girl), Params(girl), 100, &a, &b), 0u);
  EXPECT_EQ(Money(girl), 0u);
  EXPECT_EQ(a, 30u);
  EXPECT_EQ(b, 20u);

  SetStat(girl, kDefence, 10);
  // The raise changes word 1 and leaves word 2, from which RestoreDefence brings the old value
  // back. The figures fit a tripling: 10 becomes 30, and 32000 is held at 32767, where adding 20
  // would give 32020.
  RaiseDefence(girl);
  EXPECT_EQ(Stat(girl, kDefence), 30u);
  EXPECT_EQ(Stat(girl, kDefence, 2), 10u);
  SetStatWord(Rows(girl), kDefence, 1, 32000);
  RaiseDefence(girl);
  EXPECT_EQ(Stat(girl, kDefence), 32767u);
  RestoreDefence(girl);
  EXPECT_EQ(Stat(girl, kDefence), 10u);

  const uint16_t foe = GetPersonRecord(PersonIndex(24));
  SetStat(girl, kExperience, 0);
  SetStat(foe, kExperience, 0);
  EXPECT_EQ(ExperienceShare(girl, foe), 0u);
  SetStat(girl, kExperience, 30000);
  SetStat(foe, kExperience, 10000);
  EXPECT_EQ(ExperienceShare(girl, foe), 75u);
  SetStat(girl, kElegance, 0);
  SetStat(foe, kStat17, 0);
  EXPECT_EQ(BattleRateByElegance(girl, foe), 0u);
  SetStat(girl, kElegance, 80);
  SetStat(foe, kStat17, 10);
  // An even 50 shows that the two stats are not weighed one to one; 80 of 90 would give 88.
  EXPECT_EQ(BattleRateByElegance(girl, foe), 50u);

  SetStat(girl, kMp, 5);
  EXPECT_EQ(NotEnoughMp(girl, 6), 1u);
  // SpendMp does not refuse a cost of 6 with 5 MP; it stops at 0. A caller that must refuse has to
  // ask NotEnoughMp first.
  SpendMp(girl, 6);
  EXPECT_EQ(Stat(girl, kMp), 0u);
}

}  // namespace
