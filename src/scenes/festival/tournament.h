// The martial tournament: 24 fighters in a five-round bracket, with the
// daughter or without her.
#pragma once

#include <cstdint>

#include "sim/person_index.h"

constexpr uint16_t kBracketSlots = 24;
constexpr uint16_t kBracketRounds = 5;
// RecordBracketResult.
enum : uint16_t { kBoutAWins = 1, kBoutBWins = 2, kRoundStart = 3 };

// Step machines, 0 while running, 1 when done.
uint32_t RunMartialTournament();
uint32_t WatchMartialTournament();
// lineUp: count-prefixed list of 24 entrant positions.
void TournamentBracket(const uint8_t* lineUp);
// The number of bouts of the round.
uint16_t StartBracketRound(uint16_t round);
// 1 when the daughter is fighter A, 2 when B, else 0.
uint32_t GetBracketBout(uint16_t bout, uint16_t* slotA, uint16_t* slotB, uint16_t* recordA,
                        uint16_t* recordB);
void RecordBracketResult(uint16_t result);
// 0 before round 5 has been played (both 0), else 1; record indices.
uint32_t GetTournamentWinners(uint16_t* champion, uint16_t* runnerUp);
// 0 while running, else 1 she won, 2 she lost.
uint32_t RunTournamentBout(PersonIndex daughter, PersonIndex opponent, uint16_t round);
// kind 1..4.
uint32_t TournamentBoutSpeech(uint16_t kind);
uint32_t ShowTournamentResult();
