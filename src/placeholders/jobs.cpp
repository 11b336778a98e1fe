// Placeholder until the part-time jobs are built.
#include "scenes/jobs.h"

// Lets a job period pass without work or pay: the steps and dialogue calls return 1, while the
// success roll, the job number lookup and AcceptsDelinquent return 0.
uint32_t ChooseJob() { return 1; }
uint32_t ShowJobWage() { return 1; }
uint32_t StartJobPeriod() { return 1; }
uint32_t RunJobDay() { return 1; }
uint32_t EndJobPeriod() { return 1; }
uint32_t LoadJobRow() {
  return 1;
}
uint32_t RollJobSuccess() { return 0; }
// Writes 0 as well as returning 0, so the caller's variable is set; a null pointer is skipped.
uint32_t JobNumberOf(uint16_t, uint16_t* number) {
  if (number) *number = 0;
  return 0;
}
// Either pointer may be null, independently of the other.
void JobPortraitIndex(uint16_t* number, uint16_t* portrait) {
  if (number) *number = 0;
  if (portrait) *portrait = 0;
}
uint32_t AcceptsDelinquent(uint16_t) { return 0; }
uint32_t CheckJobStateWords() {
  return 1;
}
uint32_t JobEmployerGreeting() { return 1; }
uint32_t JobStartPresentation(uint16_t) { return 1; }
uint32_t DelinquentReaction() { return 1; }
uint32_t JobMistake(uint16_t, uint16_t) { return 1; }
uint32_t R_MS_ARBT_UPD(uint16_t, uint16_t, uint16_t, uint16_t) { return 1; }
uint32_t JobPayScene() { return 1; }
uint32_t SayLineAfterLineBreak(const char*) { return 1; }
