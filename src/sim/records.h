// Values that follow from others in a character record: battle HP and MP,
// the level, the derived body value and the stamina copy; and the battle
// computations that compare two characters. A person is a record offset.
#pragma once

#include <cstdint>

// Arithmetic of stats and money.
uint16_t AddSaturating(uint16_t a, uint16_t b);
uint16_t AddClamped(uint16_t a, int16_t d);
uint16_t SubtractFloor(uint16_t a, uint16_t b);

// Refills and caps.
void RefillHpMp(uint16_t rec);
void FillFromMaximum(uint16_t rec);
void ChangeHp(uint16_t rec, int16_t delta);
void ChangeMp(uint16_t rec, int16_t delta);
uint32_t LoseHp(uint16_t rec, uint16_t damage, uint16_t* hp);
void RefreshStaminaCopy(uint16_t rec);
void DeriveBodyValue(uint16_t rec);
void RefreshDerivedValues(uint16_t rec);
void CopyStatsW2ToW1(uint16_t rec);

// Levels.
uint16_t LevelFromExperience(uint16_t experience);
uint32_t CheckLevel(uint16_t rec);
void LevelUpGains(uint16_t rec);

// Battle computations (A first, B second; a zero denominator gives 0).
uint16_t BattleRateByRow11(uint16_t a, uint16_t b);
void BattleRatesByRow10(uint16_t a, uint16_t b, uint16_t* ra, uint16_t* rb);
void BattleConstants(uint16_t a, uint16_t b, uint16_t* ra, uint16_t* rb);
uint16_t BattleRateByLevel(uint16_t a, uint16_t b);
void BattleLevelRatios(uint16_t a, uint16_t b, uint16_t* x, uint16_t* y);
uint16_t BloodTypeClass(uint16_t rec);
void BattleDamages(uint16_t a, uint16_t b, uint16_t* d1, uint16_t* d2, uint16_t* d3, uint16_t* d4,
                   uint16_t* s1, uint16_t* s2);
