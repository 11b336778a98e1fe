// Placeholder until the lessons are built.
#include "scenes/lessons.h"

// Lets lesson periods pass with no effect: planning, starting, running and ending return 1, and
// the chooser and title functions do nothing. The two last-level words start at 0xFFFF and are not
// written here.
uint16_t g_lastMartialLevel = 0xFFFF;
uint16_t g_lastStudyLevel = 0xFFFF;

uint32_t PlanMartialLesson() { return 1; }
uint32_t PlanStudyLesson() { return 1; }
void ChooseMartialLesson() {}
void ChooseStudyLesson() {}
void ChooseMannersLesson() {}
uint32_t StartMartialLessonPeriod() { return 1; }
uint32_t StartStudyLessonPeriod() { return 1; }
uint32_t StartMannersLessonPeriod() { return 1; }
uint32_t RunMartialLessonDay() { return 1; }
uint32_t RunStudyLessonDay() { return 1; }
uint32_t RunMannersDay() { return 1; }
uint32_t EndMartialLessonPeriod() { return 1; }
uint32_t EndStudyLessonPeriod() { return 1; }
uint32_t EndMannersLessonPeriod() { return 1; }
// The roll gives 0 whatever its argument, and both promotion calls return 2, not 1.
uint32_t RollSuccess(uint16_t) { return 0; }
uint32_t RunPromotionTest() { return 2; }
uint32_t MartialPromotionMatch() { return 2; }
void EvalMartialPromotion() {}
void EvalStudyPromotion() {}
void RefreshLessonCards() {}
void GrantStudyTitle() {}
void GrantStudySpell() {}
// Both levels are the beginner level, without looking at any certificate.
uint16_t MartialLevelFromCertificates() { return kLevelBeginner; }
uint16_t StudyLevelFromCertificates() { return kLevelBeginner; }
