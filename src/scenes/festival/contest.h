// The beauty contest: ten contestants voted on in three categories, with
// bought votes and four prizes.
#pragma once

#include <cstdint>

constexpr uint16_t kContestSlots = 10;
constexpr uint16_t kContestVotes = 1000;

// Step machines, 0 while running, 1 when done: the contest with the
// daughter among the ten, and the one she only watches.
uint32_t RunBeautyContest();
uint32_t WatchBeautyContest();
// The current phase's category values into exactly 1000 votes, the bought
// ones given to the daughter's slot.
void DistributeVotes();
// The vote-buying dialogue; leaves the count in g_boughtVotes.
uint32_t BuyVotes();
// Totals and the four prize winners.
void RankContestVotes();
// The prize stage and the four winners with their reputation.
uint32_t AwardContestPrizes();
