// Readings of a character that scenes decide on (strongest and weakest
// trait, fame, audience level), the month-end rolls of every character and
// the stat routines of single scenes.
#pragma once

#include <cstdint>

extern uint16_t& g_gritSkip;
extern uint16_t& g_illnessChance;
extern uint16_t& g_pendingExperience;
extern uint16_t (&g_rankScores)[10];
extern uint16_t (&g_rankIndex)[10];

// Traits: 0 stamina, 1 strength, 2 intelligence, 3 elegance, 4 grit,
// 5 charm, 6 morality.
uint32_t NoBasicStatAbove(uint16_t v);
uint16_t GetStrongestTrait(uint16_t rec, uint16_t skipGrit);
uint16_t GetWeakestTrait(uint16_t rec, uint16_t skipGrit);
uint16_t GetFameClass();
uint16_t GetAudienceLevel(uint16_t rec);
uint16_t FatigueClass(uint16_t rec);
void EleganceClasses(uint16_t rec, uint16_t* a, uint16_t* b);
void GetIndicatorValues(uint16_t rec, uint16_t* a, uint16_t* b, uint16_t* c, uint16_t* d);
uint16_t GetSetPersonFlags(uint16_t rec, uint32_t mode, uint16_t value);
uint16_t GetOutfit(uint16_t rec);
void SetOutfit(uint16_t rec, uint16_t value);
uint16_t GetMoney(uint16_t rec);
void SpendMoney(uint16_t rec, uint16_t amount);

// Month-end and daily routines.
uint32_t MonthlyConditionCheck(uint16_t rec, uint16_t* kind);
void MonthlyBodyGrowth(uint16_t rec);
void MonthlyStatDrift(uint16_t rec);
uint32_t BirthdayAgeUp(uint16_t rec, uint16_t directory, uint16_t* age);
void AddReputation(uint16_t rec, uint16_t amount, uint16_t* before, uint16_t* after);
void AddReputationByKind(uint16_t rec, uint32_t kind, uint16_t value);
uint16_t ReputationTenth(uint16_t value);
void AddExperience(uint16_t rec, uint16_t amount, uint16_t* before, uint16_t* after);

// Ranking of the beauty contest.
const uint16_t* RankPersons(const uint16_t records[10], uint32_t mode);
const uint16_t* RankTen(const uint16_t scores[10]);
void SumThree(const uint16_t* a, const uint16_t* b, const uint16_t* c, uint16_t* out);

// Scene effect routines.
uint32_t TalkEffect(uint16_t rec, uint16_t kind, uint16_t r);
void ApplyTwoStatChanges(uint16_t rec, int16_t delta);
uint32_t PayVacationFee(uint16_t rows, uint16_t params, uint16_t fee, uint16_t* a, uint16_t* b);
uint32_t NotEnoughMp(uint16_t rec, uint16_t cost);
void SpendMp(uint16_t rec, uint16_t cost);
void RaiseDefence(uint16_t rec);
void RestoreDefence(uint16_t rec);
void ChangeHpShown(uint16_t rec, int16_t delta);
uint16_t ExperienceShare(uint16_t a, uint16_t b);
uint16_t BattleRateByElegance(uint16_t a, uint16_t b);
void SetChangeNoticesOff(uint16_t v);
