// Engine routines of single scenes: talks, battle spoils, illness, fatigue
// and training days.
#include <initializer_list>

#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"

uint32_t ApplyTalkEffect(uint16_t kind) {
  uint16_t r = static_cast<uint16_t>(RandomUpTo(10));
  return TalkEffect(g_daughter, kind, r);
}

void TakeBattleSpoils(uint16_t rec, uint16_t opponent, uint16_t* money, uint16_t* experience) {
  uint16_t rows = RecWord(rec, kRecStatRows), params = RecWord(rec, kRecParamRows);
  g_enginePerson = rec;
  LoadWorkStats(rows);
  LoadWorkStats2(RecWord(opponent, kRecStatRows));
  LoadWorkParams(params);
  uint16_t gainedExp = RecWord(opponent, kRecLevel);
  uint16_t gainedMoney = ParamOf(opponent, kParamMoney);
  for (uint32_t w = 1; w <= 2; ++w)
    g_workStats[kExperience][w] = AddSaturating(g_workStats[kExperience][w], gainedExp);
  g_workParams[kParamMoney][3] = AddSaturating(g_workParams[kParamMoney][3], gainedMoney);
  NormalizeStatRows();
  StoreWorkStats(rows);
  StoreWorkParams(params);
  if (money) *money = gainedMoney;
  if (experience) *experience = gainedExp;
}

void ApplyIllnessDay(uint16_t rec) {
  if (!(RecWord(rec, kRecFlags) & kFlagIll)) return;
  uint16_t rows = RecWord(rec, kRecStatRows);
  g_enginePerson = rec;
  g_engineStatRows = rows;
  LoadWorkStats(rows);
  uint16_t amount = g_workStats[kFatigue][1] > 599 ? 3 : 1;
  for (uint32_t row : {kStamina, kStrength, kGrit, kIntelligence, kElegance, kCharm})
    for (uint32_t w = 1; w <= 2; ++w) g_workStats[row][w] = SubtractFloor(g_workStats[row][w], amount);
  NormalizeStatRows();
  StoreWorkStats(rows);
  // Five announcements at a time: rows 0 to 4, then 5 and 6.
  ClearChangeList();
  for (uint16_t row = 0; row <= 4; ++row) AddChange(row);
  ShowStatChanges();
  ClearChangeList();
  AddChange(kFatigue);
  AddChange(kCharm);
  ShowStatChanges();
  RefillHpMp(rec);
  RefreshStaminaCopy(rec);
}

void ReduceFatigue(uint16_t rec, uint16_t amount) {
  uint16_t rows = RecWord(rec, kRecStatRows);
  for (uint32_t w = 1; w <= 2; ++w)
    SetStatWord(rows, kFatigue, w, SubtractFloor(StatWord(rows, kFatigue, w), amount));
  LoadWorkStats(rows);
  ClearChangeList();
  AddChange(kFatigue);
  ShowStatChanges();
}

void TrainingDayGain(uint16_t rec) {
  uint16_t rows = RecWord(rec, kRecStatRows);
  for (uint32_t row : {kStamina, kFatigue}) {
    uint16_t v = AddClamped(StatWord(rows, row, 1), 1);
    SetStatWord(rows, row, 1, v);
    SetStatWord(rows, row, 2, v);
  }
  // Only the ill and delinquent flags count as the amount: 0x8000, the mark
  // of the raised daughter, would read as a negative change and empty her HP.
  ChangeHp(rec, static_cast<int16_t>(RecWord(rec, kRecFlags) & (kFlagIll | kFlagDelinquent)));
  RefreshStaminaCopy(rec);
}

uint32_t AllBasicStatsAtLeast(uint16_t value) {
  for (uint32_t row : {kStamina, kStrength, kIntelligence, kElegance, kGrit, kCharm, kMorality}) {
    if (row == kGrit && g_gritSkip == 1) continue;
    if (StatWord(g_engineStatRows, row, 1) < value) return 0;
  }
  return 1;
}

uint16_t GetSpellCountOfCurrent() { return GetSpellCount(g_enginePerson); }
