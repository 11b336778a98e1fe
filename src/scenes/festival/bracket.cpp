// The tournament bracket: seeding, the pairs of each round, the results and
// the red lines that follow each fighter's path.
#include <algorithm>
#include <cstring>

#include "base/run_home.h"
#include "scenes/festival/tournament.h"
#include "scenes/festival/tournament_bracket.h"
#include "base/surfaces.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/traits.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"
#include "ui/messages.h"

namespace {

// Two segments a bout, one for each fighter: rounds 1 and 2 have eight bouts each, then four, then
// two. The final is the exception, with a single segment for its one bout.
constexpr uint8_t kSegmentCounts[kBracketRounds] = {16, 16, 8, 4, 1};

struct Run {
  // Count-prefixed lists: [0] is the count, entries from 1.
  uint8_t lineUp[1 + kBracketSlots]{};
  // 0 before the slot's first result, 1 after a win, 2 after a loss; a later loss overwrites the
  // 1.
  uint8_t slotStatus[1 + kBracketSlots]{};
  // By round - 1, then segment: 1 is drawn red, 0 plain.
  uint8_t lineStates[kBracketRounds][1 + 16]{};
  // Winners' slots of every round's bouts, kept for the next round's pairs.
  uint8_t roundWinners[kBracketRounds][1 + 8]{};
  // 0 until StartBracketRound; RecordBracketResult ignores results while it is 0.
  uint16_t round = 0;
  uint16_t boutCount = 0;
  uint8_t boutA[1 + 8]{};
  uint8_t boutB[1 + 8]{};
  // The bout GetBracketBout chose last. RecordBracketResult takes its index and slots from here,
  // so each result needs a GetBracketBout call for its bout first.
  uint16_t boutIndex = 0;
  uint16_t boutSlotA = 0;
  uint16_t boutSlotB = 0;
  uint16_t boutRecordA = 0;
  uint16_t boutRecordB = 0;
  uint16_t boutResult = 0;
  uint16_t finalPlayed = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void SetSegment(uint16_t round, uint16_t segment, uint8_t state) {
  if (round < 1 || round > kBracketRounds) return;
  if (segment < 1 || segment > kSegmentCounts[round - 1]) return;
  g_run.lineStates[round - 1][segment] = state;
}

// Both segments of a bout and everything that fed it, plain.
void PlainBelow(uint16_t round, uint16_t bout) {
  // The odd segment belongs to the bout's fighter A, the even one to B.
  SetSegment(round, 2 * bout - 1, 0);
  SetSegment(round, 2 * bout, 0);
  // A round 2 bout is fed by just one round 1 bout, the one of the same number, because its
  // fighter B waited out round 1. Later bouts have two feeders. PlainBelow(3, 2) clears segments 3
  // and 4 of round 3, then bouts 3 and 4 of round 2 and of round 1.
  if (round == 2) {
    PlainBelow(1, bout);
  } else if (round >= 3) {
    PlainBelow(round - 1, 2 * bout - 1);
    PlainBelow(round - 1, 2 * bout);
  }
}

// Lines are filled on the back buffer in design pixels.
void FillDesign(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green,
                uint8_t blue) {
  const RECT rc{l, t, r, b};
  FillRectScaled(ScreenSurface(kSurfBack), &rc, red, green, blue);
}

// A grid cell is 8 design pixels, and the whole grid sits 40 pixels down. Column 24 from row 3 to
// row 5 fills x 191 to 193 and y 63 to 81. The ends may come in either order, but must share a
// column or a row: with different columns, b.row is ignored.
void DrawGridLine(GridPoint a, GridPoint b, bool lit) {
  if (a.column == b.column) {
    const int32_t lo = std::min(a.row, b.row), hi = std::max(a.row, b.row);
    const int32_t c = a.column;
    if (lit) FillDesign(8 * c - 1, 8 * lo - 1 + 40, 8 * c + 1, 8 * hi + 1 + 40, 255, 0, 0);
    else FillDesign(8 * c - 1, 8 * lo - 1 + 40, 8 * c + 1, 8 * hi + 1 + 40, 150, 100, 100);
  } else {
    const int32_t lo = std::min(a.column, b.column), hi = std::max(a.column, b.column);
    const int32_t r = a.row;
    if (lit) FillDesign(8 * lo, 8 * r - 1 + 40, 8 * hi, 8 * r + 2 + 40, 255, 0, 0);
    else FillDesign(8 * lo, 8 * r - 1 + 40, 8 * hi, 8 * r + 2 + 40, 120, 100, 100);
  }
}

void DrawSegment(uint16_t round, uint16_t segment, bool lit) {
  GridPoint p[3];
  if (!BracketSegmentPoints(round, segment, p)) return;
  DrawGridLine(p[0], p[1], lit);
  DrawGridLine(p[1], p[2], lit);
}

}  // namespace

// Gives a segment as start, corner and end. The points are worked out for the left half, and the
// right half is its mirror image about column 40. Returns 0 and leaves out untouched when the
// round or segment does not exist.
uint32_t BracketSegmentPoints(uint16_t round, uint16_t segment, GridPoint* out) {
  if (round < 1 || round > kBracketRounds) return 0;
  if (segment < 1 || segment > kSegmentCounts[round - 1]) return 0;
  // The final's line joins the two ends of round 4, column 36 and its mirror 44, so it is not
  // mirrored itself.
  if (round == 5) {
    out[0] = {36, 26};
    out[1] = {40, 26};
    out[2] = {44, 26};
    return 1;
  }
  // Segment 11 of round 1 is the right half's k = 3: row 15, with columns 20, 24, 24 turned into
  // 60, 56, 56.
  const uint16_t half = kSegmentCounts[round - 1] / 2;
  const bool right = segment > half;
  const uint16_t k = right ? segment - half : segment;
  const bool odd = k % 2 == 1;
  switch (round) {
    case 1: {
      static constexpr int32_t kRows[8] = {3, 7, 15, 19, 27, 31, 39, 43};
      const int32_t r = kRows[k - 1];
      out[0] = {20, r};
      out[1] = {24, r};
      // The two lines of a bout meet midway: rows 3 and 7 both end at row 5, where round 2's first
      // line begins.
      out[2] = {24, odd ? r + 2 : r - 2};
      break;
    }
    case 2: {
      static constexpr int32_t kRows[4] = {5, 17, 29, 41};
      const int32_t j = kRows[(k - 1) / 2];
      // The odd line carries on from a round 1 meeting point at column 24. The even one belongs to
      // the fighter who waited, so it starts out at column 20. For j = 5 they run at rows 5 and 11
      // and meet at 8, the first row of round 3.
      if (odd) {
        out[0] = {24, j};
        out[1] = {28, j};
      } else {
        out[0] = {20, j + 6};
        out[1] = {28, j + 6};
      }
      out[2] = {28, j + 3};
      break;
    }
    case 3: {
      static constexpr int32_t kRows[4] = {8, 20, 32, 44};
      const int32_t r = kRows[k - 1];
      out[0] = {28, r};
      out[1] = {32, r};
      out[2] = {32, k <= 2 ? 14 : 38};
      break;
    }
    default: {
      const int32_t r = k == 1 ? 14 : 38;
      out[0] = {32, r};
      out[1] = {36, r};
      out[2] = {36, 26};
      break;
    }
  }
  if (right)
    for (int i = 0; i < 3; ++i) out[i].column = 80 - out[i].column;
  return 1;
}

// Entrant 1, the daughter, is record 0 and entrants 2 to 24 are records 1 to 23. Anything else, an
// empty slot's 0 included, becomes the filler.
uint16_t TournamentEntrantRecord(uint16_t position) {
  if (position == 1) return 0;
  if (position >= 2 && position <= 24) return static_cast<uint16_t>(position - 1);
  return kTournamentFiller;
}

uint8_t BracketSlotEntrant(uint16_t slot) {
  return slot >= 1 && slot <= kBracketSlots ? g_run.lineUp[slot] : 0;
}
uint8_t BracketSlotStatus(uint16_t slot) {
  return slot >= 1 && slot <= kBracketSlots ? g_run.slotStatus[slot] : 0;
}
uint8_t BracketLineState(uint16_t round, uint16_t segment) {
  if (round < 1 || round > kBracketRounds) return 0;
  if (segment < 1 || segment > kSegmentCounts[round - 1]) return 0;
  return g_run.lineStates[round - 1][segment];
}
// The list is count-prefixed and points into the live state, so its contents change as rounds
// start and results are recorded.
const uint8_t* BracketLineList(uint16_t round) {
  return round >= 1 && round <= kBracketRounds ? g_run.lineStates[round - 1] : nullptr;
}

// Starts a new tournament. lineUp is count-prefixed; entries beyond the bracket's slots are
// dropped, and missing ones, or a null list, leave slots at 0.
void TournamentBracket(const uint8_t* lineUp) {
  std::memset(g_run.lineUp, 0, sizeof g_run.lineUp);
  g_run.lineUp[0] = kBracketSlots;
  if (lineUp) {
    const uint16_t n = std::min<uint16_t>(lineUp[0], kBracketSlots);
    std::memcpy(g_run.lineUp + 1, lineUp + 1, n);
  }
  for (uint16_t p = 1; p <= kBracketSlots; ++p) {
    if (g_run.lineUp[p] != 1) continue;
    // Moves the daughter to the third slot of her group of three, which skips round 1: from slot 4
    // or 5 she trades with slot 6. The test matters, as slot 3 would otherwise trade with 6 in the
    // next group.
    if (p % 3 != 0) std::swap(g_run.lineUp[p], g_run.lineUp[(p / 3 + 1) * 3]);
    break;
  }
  std::memset(g_run.slotStatus, 0, sizeof g_run.slotStatus);
  g_run.slotStatus[0] = kBracketSlots;
  std::memset(g_run.lineStates, 0, sizeof g_run.lineStates);
  // The memset above wiped the counts too, so they are put back.
  for (uint16_t r = 0; r < kBracketRounds; ++r) g_run.lineStates[r][0] = kSegmentCounts[r];
  std::memset(g_run.roundWinners, 0, sizeof g_run.roundWinners);
  g_run.round = 0;
  g_run.boutCount = 0;
  g_run.finalPlayed = 0;
}

// Pairs up a round's bouts and returns their number, 0 for a bad round. Rounds must be started in
// order, with the earlier one's results all recorded, because the pairs from round 2 on come from
// its winners.
uint16_t StartBracketRound(uint16_t round) {
  if (round < 1 || round > kBracketRounds) return 0;
  g_run.round = round;
  const uint8_t* prev = round >= 2 ? g_run.roundWinners[round - 2] : nullptr;
  switch (round) {
    case 1:
      g_run.boutCount = 8;
      // Each group of three slots sends its first two into round 1; the third meets their winner
      // in round 2. Group 3 pairs slots 7 and 8, then the winner with slot 9.
      for (uint16_t k = 1; k <= 8; ++k) {
        g_run.boutA[k] = static_cast<uint8_t>(3 * k - 2);
        g_run.boutB[k] = static_cast<uint8_t>(3 * k - 1);
      }
      break;
    case 2:
      g_run.boutCount = 8;
      for (uint16_t k = 1; k <= 8; ++k) {
        g_run.boutA[k] = prev[k];
        g_run.boutB[k] = static_cast<uint8_t>(3 * k);
      }
      break;
    default:
      // Gives 4, 2 and 1 bouts for rounds 3, 4 and 5. Bout 2 of round 3 pairs the winners of round
      // 2's bouts 3 and 4.
      g_run.boutCount = static_cast<uint16_t>(16 >> (round - 1));
      for (uint16_t k = 1; k <= g_run.boutCount; ++k) {
        g_run.boutA[k] = prev[2 * k - 1];
        g_run.boutB[k] = prev[2 * k];
      }
      break;
  }
  g_run.roundWinners[round - 1][0] = static_cast<uint8_t>(g_run.boutCount);
  // The final's list holds one segment.
  for (uint16_t s = 1; s <= kSegmentCounts[round - 1]; ++s) g_run.lineStates[round - 1][s] = 1;
  g_run.boutResult = kRoundStart;
  // All lines of the round have just been lit; each result then turns the loser's plain.
  DrawBracketLines();
  return g_run.boutCount;
}

// Selects a bout and reports its slots and records; null outputs are skipped. Returns 1 when the
// daughter is fighter A, 2 when she is B, 0 when she is not in it. A bout out of range keeps the
// earlier selection and reports that.
uint32_t GetBracketBout(uint16_t bout, uint16_t* slotA, uint16_t* slotB, uint16_t* recordA,
                        uint16_t* recordB) {
  if (bout >= 1 && bout <= g_run.boutCount) {
    g_run.boutIndex = bout;
    g_run.boutSlotA = g_run.boutA[bout];
    g_run.boutSlotB = g_run.boutB[bout];
    g_run.boutRecordA = TournamentEntrantRecord(BracketSlotEntrant(g_run.boutSlotA));
    g_run.boutRecordB = TournamentEntrantRecord(BracketSlotEntrant(g_run.boutSlotB));
  }
  if (slotA) *slotA = g_run.boutSlotA;
  if (slotB) *slotB = g_run.boutSlotB;
  if (recordA) *recordA = g_run.boutRecordA;
  if (recordB) *recordB = g_run.boutRecordB;
  if (BracketSlotEntrant(g_run.boutSlotA) == 1) return 1;
  if (BracketSlotEntrant(g_run.boutSlotB) == 1) return 2;
  return 0;
}

void RecordBracketResult(uint16_t result) {
  if (g_run.round < 1 || g_run.boutIndex < 1 || g_run.boutIndex > g_run.boutCount) return;
  if (result != kBoutAWins && result != kBoutBWins) return;
  g_run.boutResult = result;
  const uint16_t k = g_run.boutIndex;
  const bool aWon = result == kBoutAWins;
  const uint16_t winner = aWon ? g_run.boutSlotA : g_run.boutSlotB;
  const uint16_t loser = aWon ? g_run.boutSlotB : g_run.boutSlotA;
  g_run.roundWinners[g_run.round - 1][k] = static_cast<uint8_t>(winner);
  if (winner >= 1 && winner <= kBracketSlots) g_run.slotStatus[winner] = 1;
  if (loser >= 1 && loser <= kBracketSlots) g_run.slotStatus[loser] = 2;
  if (g_run.round == kBracketRounds) {
    SetSegment(g_run.round, 1, aWon ? 1 : 0);
    g_run.finalPlayed = 1;
  } else {
    SetSegment(g_run.round, aWon ? 2 * k - 1 : 2 * k, 1);
    SetSegment(g_run.round, aWon ? 2 * k : 2 * k - 1, 0);
    if (g_run.round == 2) {
      // Fighter B has no round 1 line, so there is a path to clear only when A loses.
      if (!aWon) PlainBelow(1, k);
    } else if (g_run.round >= 3) {
      // The loser's segment number is also the number of the bout that fed it: when A wins bout 2
      // of round 3, bout 4 of round 2 and all below it go plain.
      PlainBelow(g_run.round - 1, aWon ? 2 * k : 2 * k - 1);
    }
  }
  // One result can change lines of several earlier rounds, so the whole bracket is drawn again.
  DrawBracketLines();
  DrawBracketName(g_run.boutSlotA);
  DrawBracketName(g_run.boutSlotB);
}

// Check the return value before using the records: both are 0 until the final is played, and 0 is
// also the daughter's record.
uint32_t GetTournamentWinners(uint16_t* champion, uint16_t* runnerUp) {
  uint16_t c = 0, r = 0;
  const uint32_t played = g_run.finalPlayed ? 1 : 0;
  if (played) {
    const uint16_t a = g_run.boutA[1], b = g_run.boutB[1];
    const bool aWon = g_run.roundWinners[kBracketRounds - 1][1] == a;
    c = TournamentEntrantRecord(BracketSlotEntrant(aWon ? a : b));
    r = TournamentEntrantRecord(BracketSlotEntrant(aWon ? b : a));
  }
  if (champion) *champion = c;
  if (runnerUp) *runnerUp = r;
  return played;
}

void DrawBracketLines() {
  // Plain lines go first and lit ones second, so that red stays on top where two segments share a
  // point.
  for (int pass = 0; pass < 2; ++pass)
    for (uint16_t r = 1; r <= kBracketRounds; ++r)
      for (uint16_t s = 1; s <= kSegmentCounts[r - 1]; ++s)
        if ((g_run.lineStates[r - 1][s] != 0) == (pass == 1)) DrawSegment(r, s, pass == 1);
}

int32_t BracketSlotColumn(uint16_t slot) { return slot <= 12 ? 2 : 60; }
// Slots count from 1, twelve to a side: slots 2 and 14 both stand at row 6.
int32_t BracketSlotRow(uint16_t slot) { return 2 + 4 * ((slot - 1) % 12); }

void DrawBracketName(uint16_t slot) {
  if (slot < 1 || slot > kBracketSlots) return;
  const uint16_t position = BracketSlotEntrant(slot);
  if (position == 0) return;
  const uint16_t saved = g_msgPerson;
  // The person is switched just for copying the name and put back at once, so that other users of
  // g_msgPerson do not see the change.
  g_msgPerson = GetPersonRecord(PersonIndex(TournamentEntrantRecord(position)));
  char full[40] = {};
  CopyPersonFullName(full, sizeof full);
  g_msgPerson = saved;
  if (position == 1 && std::strlen(full) > 33) {
    // The daughter's given name only: what stands before the middle dot.
    if (char* dot = std::strstr(full, B5("‧"))) *dot = 0;
  }
  char name[17];
  CopyTextLimited(full, name, sizeof name);
  PutBracketName(BracketSlotColumn(slot) + 1, 8 * BracketSlotRow(slot) + 4,
                 g_run.slotStatus[slot] == 2 ? 1 : 0, name);
}

void DrawBracketNames() {
  for (uint16_t s = 1; s <= kBracketSlots; ++s) DrawBracketName(s);
}

// Decides a bout by chance, fighter A winning when the draw falls below A's share of experience.
// If both are fillers, the check on A comes first and B wins.
uint16_t OtherBoutResult(uint16_t recordA, uint16_t recordB) {
  const uint16_t share =
      ExperienceShare(GetPersonRecord(PersonIndex(recordA)), GetPersonRecord(PersonIndex(recordB)));
  const uint16_t drawn = RandomPercent() < share ? kBoutAWins : kBoutBWins;
  // The filler stands in only to make up the numbers: it never wins, but
  // its bout takes its draw like any other.
  if (recordA == kTournamentFiller) return kBoutBWins;
  if (recordB == kTournamentFiller) return kBoutAWins;
  return drawn;
}
