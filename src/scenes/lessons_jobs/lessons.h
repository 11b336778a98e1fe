// Lessons: martial arts and study in four course levels with promotion
// tests, and manners; their choice in the planner, period start, days and
// period end.
#pragma once

#include <cstdint>

// Course levels, derived from the carried certificates.
enum : uint16_t { kLevelBeginner = 1, kLevelIntermediate = 2, kLevelAdvanced = 3, kLevelGraduated = 4 };

// The level of the last choice, to notice a rise; 0xFFFF after every parse
// of the data area (kept with it).
extern uint16_t& g_lastMartialLevel;
extern uint16_t& g_lastStudyLevel;

// Planner step machines; 1 when done.
uint32_t PlanMartialLesson();
uint32_t PlanStudyLesson();
// Fill the period fields and the lesson's working fields.
void ChooseMartialLesson();
void ChooseStudyLesson();
void ChooseMannersLesson();

// Period start, one day and period end; 1 when done.
uint32_t StartMartialLessonPeriod();
uint32_t StartStudyLessonPeriod();
uint32_t StartMannersLessonPeriod();
uint32_t RunMartialLessonDay();
uint32_t RunStudyLessonDay();
uint32_t RunMannersDay();
uint32_t EndMartialLessonPeriod();
uint32_t EndStudyLessonPeriod();
uint32_t EndMannersLessonPeriod();

// 1 when RandomPercent is at most rate.
uint32_t RollSuccess(uint16_t rate);
// 1 passed, 2 failed.
uint32_t RunPromotionTest();
// The battle's result: 1 won, 2 lost.
uint32_t MartialPromotionMatch();
void EvalMartialPromotion();
void EvalStudyPromotion();
void RefreshLessonCards();
void GrantStudyTitle();
void GrantStudySpell();
uint16_t MartialLevelFromCertificates();
uint16_t StudyLevelFromCertificates();
