// The bracket's lists and drawing, shared by the tournament's routines and
// read by the tests.
#pragma once

#include <cstdint>

// The record who stands in for the daughter when she does not enter.
constexpr uint16_t kTournamentFiller = 51;

struct GridPoint {
  int32_t column, row;
};

// Entrant position 1..25 to the character record index.
uint16_t TournamentEntrantRecord(uint16_t position);
// The entrant position in a slot 1..24, its status (0 in, 1 won, 2 out)
// and the state of a segment of a round's line list (0 outside the lists).
uint8_t BracketSlotEntrant(uint16_t slot);
uint8_t BracketSlotStatus(uint16_t slot);
uint8_t BracketLineState(uint16_t round, uint16_t segment);
// The round's count-prefixed line list (nullptr outside 1..5).
const uint8_t* BracketLineList(uint16_t round);
// The three points (text column, text row) of a segment; 0 when none.
uint32_t BracketSegmentPoints(uint16_t round, uint16_t segment, GridPoint* out);
int32_t BracketSlotColumn(uint16_t slot);
int32_t BracketSlotRow(uint16_t slot);
void DrawBracketLines();
void DrawBracketName(uint16_t slot);
void DrawBracketNames();
// A bout without the daughter, drawn by the fighters' experience:
// kBoutAWins or kBoutBWins (record indices).
uint16_t OtherBoutResult(uint16_t recordA, uint16_t recordB);

// The line-up drawn for the tournament in hand (count-prefixed) and the
// daughter's out flag (1 when she is not, or no longer, in it).
const uint8_t* TournamentLineUp();
uint16_t TournamentDaughterOut();
