// The day of fate: the daughter is graded into one of 30 endings in five
// tiers, whose texts and the staff roll are then played.
#pragma once

#include <cstdint>

// g_endingTier and g_endingIndex are the ending-text player's.
#include "ui/ending_text.h"

constexpr uint16_t kEndingTiers = 5;
constexpr uint16_t kEndings = 30;

uint32_t RunFateDay();
// GradeEnding for the daughter into g_endingIndex and g_endingTier.
void GradeDaughter();
// person: a record offset; the tier 1..5, the ending number in *ending.
uint16_t GradeEnding(uint16_t person, uint16_t* ending);
void ChooseEndingTier1();
void ChooseEndingTier2();
void ChooseEndingTier3();
void ChooseEndingTier4();
void ChooseEndingTier5();
uint32_t CheckEndingCondition();
uint32_t PlayFateDay();
