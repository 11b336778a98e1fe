// Part-time jobs: twelve employers with their greetings, mistakes and pay.
#pragma once

#include <cstdint>

constexpr uint16_t kJobCount = 12;

// Planner step machines.
uint32_t ChooseJob();
uint32_t ShowJobWage();
// Period start, one day, period end; 1 when done.
uint32_t StartJobPeriod();
uint32_t RunJobDay();
uint32_t EndJobPeriod();

// 1 when the period's row is missing, else 0.
uint32_t LoadJobRow();
uint32_t RollJobSuccess();
// 1 and the job number 1..12 in *number when the id is known, else 0.
uint32_t JobNumberOf(uint16_t jobId, uint16_t* number);
// The working record's job number and portrait index.
void JobPortraitIndex(uint16_t* number, uint16_t* portrait);
uint32_t AcceptsDelinquent(uint16_t jobId);
// 2 for job numbers 7 and 8, else 1.
uint32_t CheckJobStateWords();

// Presentations; step machines, 1 when done.
uint32_t JobEmployerGreeting();
uint32_t JobStartPresentation(uint16_t jobId);
uint32_t DelinquentReaction();
uint32_t JobMistake(uint16_t jobId, uint16_t mode);
uint32_t R_MS_ARBT_UPD(uint16_t jobId, uint16_t kind, uint16_t wage, uint16_t days);
uint32_t JobPayScene();
uint32_t SayLineAfterLineBreak(const char* text);
