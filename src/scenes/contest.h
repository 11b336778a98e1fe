// The beauty contest: ten contestants voted on in three categories, with
// bought votes and four prizes.
#pragma once

#include <cstdint>

constexpr uint16_t kContestSlots = 10;
constexpr uint16_t kContestVotes = 1000;

// Step machines, 0 while running, 1 when done.
uint32_t RunBeautyContest();
uint32_t WatchBeautyContest();
void DistributeVotes();
uint32_t BuyVotes();
void RankContestVotes();
uint32_t AwardContestPrizes();
