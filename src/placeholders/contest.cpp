// Placeholder until the beauty contest is built.
#include "scenes/contest.h"

uint32_t RunBeautyContest() { return 1; }
uint32_t WatchBeautyContest() { return 1; }
uint32_t AwardContestPrizes() { return 1; }
