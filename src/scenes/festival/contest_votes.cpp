// The contest's votes: 1000 per category from the contestants' values and
// the bought votes, and the prize winners.
#include "scenes/festival/contest_votes.h"

#include <algorithm>

#include "base/run_home.h"
#include "sim/data_area.h"

namespace {

// Holds the contest's shared state and turns the contestants' values into votes and winners. The
// references below expose the fields of g_run to the contest's other routines, so they work on one
// copy. CopyContestValues fills a slot, DistributeVotes then makes the votes of the category in
// g_contestPhase, and RankContestVotes comes last, once the three categories have their votes.
struct Run {
  uint8_t contestLineUp[kContestSlots]{};
  uint16_t contestDaughterSlot = 0;
  uint16_t contestRecords[kContestSlots]{};
  uint16_t contestValues[3][kContestSlots]{};
  uint16_t contestVotes[4][kContestSlots]{};
  uint16_t boughtVotes = 0;
  uint16_t contestPhase = 0;
  uint16_t prizeSlot[4]{};
  uint16_t prizeRecord[4]{};
  uint16_t shownCategories = 0;
};
RunHome<Run> g_run{RunLayer::kGameScenes};

}  // namespace

uint8_t (&g_contestLineUp)[kContestSlots] = g_run.contestLineUp;
uint16_t& g_contestDaughterSlot = g_run.contestDaughterSlot;
uint16_t (&g_contestRecords)[kContestSlots] = g_run.contestRecords;
uint16_t (&g_contestValues)[3][kContestSlots] = g_run.contestValues;
uint16_t (&g_contestVotes)[4][kContestSlots] = g_run.contestVotes;
uint16_t& g_boughtVotes = g_run.boughtVotes;
uint16_t& g_contestPhase = g_run.contestPhase;
uint16_t (&g_prizeSlot)[4] = g_run.prizeSlot;
uint16_t (&g_prizeRecord)[4] = g_run.prizeRecord;
uint16_t& g_shownCategories = g_run.shownCategories;

void CopyContestValues(uint16_t slot, uint16_t rec) {
  if (slot >= kContestSlots) return;
  g_contestRecords[slot] = rec;
  g_contestValues[0][slot] = StatOf(rec, kElegance);
  g_contestValues[1][slot] = ParamOf(rec, kParamBody7);
  g_contestValues[2][slot] = StatOf(rec, kCharm);
}

void DistributeVotes() {
  if (g_contestPhase < 1 || g_contestPhase > 3) return;
  uint16_t* votes = g_contestVotes[g_contestPhase - 1];
  std::copy_n(g_contestValues[g_contestPhase - 1], kContestSlots, votes);
  if (g_contestPhase == 2) {
    // The figure is best at 100; above 200 counts as nothing rather than
    // wrapping round to a huge score.
    for (uint16_t i = 0; i < kContestSlots; ++i)
      if (votes[i] > 100) votes[i] = votes[i] >= 200 ? 0 : static_cast<uint16_t>(200 - votes[i]);
  }
  // The cap keeps the subtraction from going below zero. With 300 bought, the ten contestants
  // share 700 votes.
  const uint16_t bought = std::min(g_boughtVotes, kContestVotes);
  const uint32_t n = kContestVotes - bought;
  auto sum = [&] {
    uint32_t s = 0;
    for (uint16_t i = 0; i < kContestSlots; ++i) s += votes[i];
    return s;
  };
  uint32_t s = sum();
  // Halving rounds down until the sum fits, and the next loop deals out what is missing, one vote
  // per slot. Ten values of 90 with n at 700 go from 900 to 450, then gain 25 rounds of ten and
  // end at 70 each.
  while (s > n) {
    for (uint16_t i = 0; i < kContestSlots; ++i) votes[i] = static_cast<uint16_t>(votes[i] / 2);
    s = sum();
  }
  while (s < n) {
    // A last round of fewer than ten goes to the lowest slots: 3 missing votes go to slots 0, 1
    // and 2.
    const uint32_t add = std::min<uint32_t>(n - s, kContestSlots);
    for (uint32_t i = 0; i < add; ++i) ++votes[i];
    s += add;
  }
  if (g_contestDaughterSlot < kContestSlots)
    votes[g_contestDaughterSlot] = static_cast<uint16_t>(votes[g_contestDaughterSlot] + bought);
}

void RankContestVotes() {
  for (uint16_t i = 0; i < kContestSlots; ++i) {
    const uint32_t total = uint32_t{g_contestVotes[0][i]} + g_contestVotes[1][i] + g_contestVotes[2][i];
    g_contestVotes[3][i] = static_cast<uint16_t>(std::min<uint32_t>(total, 0xFFFF));
  }
  // Row 3 must hold the totals by now, as the fourth prize is decided on it. Only a strictly
  // higher count takes the lead, so a tie goes to the lower slot.
  for (uint16_t p = 0; p < 4; ++p) {
    uint16_t best = 0;
    for (uint16_t i = 1; i < kContestSlots; ++i)
      if (g_contestVotes[p][i] > g_contestVotes[p][best]) best = i;
    g_prizeSlot[p] = best;
    g_prizeRecord[p] = g_contestRecords[best];
  }
}
