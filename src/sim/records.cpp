/*
 * Keeps the dependent values of a character record in step: HP follows stamina, MP follows
 * intelligence and the level follows experience. RefreshDerivedValues runs these steps together,
 * while ChangeHp, ChangeMp and LoseHp move HP or MP in between and write both words of the row.
 */
#include <initializer_list>

#include "sim/records.h"

#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/stat_engine.h"

namespace {

uint16_t Rows(uint16_t rec) { return RecWord(rec, kRecStatRows); }

void SetBoth(uint16_t rows, uint32_t row, uint16_t v) {
  SetStatWord(rows, row, 1, v);
  SetStatWord(rows, row, 2, v);
}

// HP or MP moved by delta on both words, then held at the cap.
void ChangeCapped(uint16_t rows, uint32_t row, int16_t delta, uint16_t cap) {
  for (uint32_t w = 1; w <= 2; ++w) SetStatWord(rows, row, w, AddClamped(StatWord(rows, row, w), delta));
  // One word over the cap sets both: with cap 50, words 48 and 40 plus 5 become 53 and 45, then 50
  // and 50.
  if (StatWord(rows, row, 1) > cap || StatWord(rows, row, 2) > cap) SetBoth(rows, row, cap);
}

}  // namespace

uint16_t AddSaturating(uint16_t a, uint16_t b) {
  uint32_t s = static_cast<uint32_t>(a) + b;
  return static_cast<uint16_t>(s > 0xFFFF ? 0xFFFF : s);
}

// The upper limit of 32767 holds only when d is not negative: 40000 with d = 0 gives 32767, but
// with d = -1 it gives 39999.
uint16_t AddClamped(uint16_t a, int16_t d) {
  int32_t s = static_cast<int32_t>(a) + d;
  if (d >= 0) return static_cast<uint16_t>(s > 0x7FFF ? 0x7FFF : s);
  return static_cast<uint16_t>(s < 0 ? 0 : s);
}

void RefillHpMp(uint16_t rec) {
  uint16_t rows = Rows(rec);
  SetBoth(rows, kHp, StatWord(rows, kStamina, 1));
  // A character who knows no spell gets 0 MP whatever the intelligence.
  SetBoth(rows, kMp, GetSpellCount(rec) ? StatWord(rows, kIntelligence, 1) : 0);
}

void FillFromMaximum(uint16_t rec) {
  uint16_t rows = Rows(rec);
  uint16_t stamina = StatWord(rows, kStamina, 2), intelligence = StatWord(rows, kIntelligence, 2);
  SetStatWord(rows, kStamina, 1, stamina);
  SetStatWord(rows, kIntelligence, 1, intelligence);
  SetBoth(rows, kMp, intelligence);
  SetBoth(rows, kHp, stamina);
  SetRecWord(rec, kRecStamina, stamina);
}

void ChangeHp(uint16_t rec, int16_t delta) {
  uint16_t rows = Rows(rec);
  ChangeCapped(rows, kHp, delta, StatWord(rows, kStamina, 2));
}

void ChangeMp(uint16_t rec, int16_t delta) {
  uint16_t rows = Rows(rec);
  if (GetSpellCount(rec) == 0) {
    SetBoth(rows, kMp, 0);
    return;
  }
  ChangeCapped(rows, kMp, delta, StatWord(rows, kIntelligence, 2));
}

uint32_t LoseHp(uint16_t rec, uint16_t damage, uint16_t* hp) {
  uint16_t rows = Rows(rec);
  for (uint32_t w = 1; w <= 2; ++w) SetStatWord(rows, kHp, w, SubtractFloor(StatWord(rows, kHp, w), damage));
  uint16_t now = StatWord(rows, kHp, 1);
  g_workStats[kHp][1] = now;
  g_workStats[kHp][2] = StatWord(rows, kHp, 2);
  // The list is emptied first so that HP is the only row entered for this display.
  ClearChangeList();
  AddChange(kHp);
  ShowStatChanges();
  if (hp) *hp = now;
  return now > 0 ? 1 : 0;
}

void RefreshStaminaCopy(uint16_t rec) { SetRecWord(rec, kRecStamina, StatWord(Rows(rec), kStamina, 1)); }

void DeriveBodyValue(uint16_t rec) {
  // kParamBody6 at 480 and kParamBody5 at 1580 make 1000, stored as 100; a negative sum is stored
  // as 0.
  int16_t sum = static_cast<int16_t>(ParamOf(rec, kParamBody6) - ParamOf(rec, kParamBody5) + 2100);
  SetParamOf(rec, kParamBody7, sum < 0 ? 0 : static_cast<uint16_t>(sum / 10));
}

void RefreshDerivedValues(uint16_t rec) {
  RefillHpMp(rec);
  DeriveBodyValue(rec);
  RefreshStaminaCopy(rec);
  CheckLevel(rec);
}

void CopyStatsW2ToW1(uint16_t rec) {
  uint16_t rows = Rows(rec);
  for (uint32_t r = 0; r < kStatRowCount; ++r) SetStatWord(rows, r, 1, StatWord(rows, r, 2));
}

// Level n needs 10 * n * (n + 1) experience, that is 20, 60, 120 and so on, so 100 gives level 2.
// The largest input, 65535, gives 80.
uint16_t LevelFromExperience(uint16_t experience) {
  uint32_t n = 0;
  while (10 * (n + 1) * (n + 2) <= experience) ++n;
  return static_cast<uint16_t>(n);
}

// The stored level never falls here, and a rise of several levels at once brings one round of
// gains.
uint32_t CheckLevel(uint16_t rec) {
  uint16_t level = LevelFromExperience(StatWord(Rows(rec), kExperience, 1));
  if (level <= RecWord(rec, kRecLevel)) return 0;
  SetRecWord(rec, kRecLevel, level);
  LevelUpGains(rec);
  return 1;
}

void LevelUpGains(uint16_t rec) {
  uint16_t rows = Rows(rec);
  for (uint32_t row : {kBattle11, kBattle10}) {
    // The gain is 6 to 10, drawn once per row so that both words are raised by the same amount.
    uint16_t gain = static_cast<uint16_t>(5 + RandomUpTo(5));
    for (uint32_t w = 1; w <= 2; ++w) SetStatWord(rows, row, w, AddSaturating(StatWord(rows, row, w), gain));
  }
}
