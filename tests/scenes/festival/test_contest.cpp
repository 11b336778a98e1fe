/*
 * Checks the arithmetic of the contest's votes by itself, with no scene set up. Inputs and results
 * pass through globals: a test fills the value or vote rows, sets the phase, calls DistributeVotes
 * or RankContestVotes, then reads the rows back. Since those globals outlive a test, each one sets
 * the inputs it depends on.
 */
#include <array>
#include <numeric>

#include <gtest/gtest.h>

#include "scenes/festival/contest_votes.h"

namespace {

using Ten = std::array<uint16_t, kContestSlots>;

TEST(ContestVotes, DistributeVotesTotalsAThousand) {
  struct Case {
    const char* name;
    uint16_t category, bought, daughterSlot;
    Ten values, votes;
  };
  // Second case: the values total 4500 and are halved three times, 900 to 112. With the 5 bought
  // votes in slot 9 that makes 565; the missing 435 give 43 a slot and one more to slots 0 to 4,
  // so slot 0 ends at 156.
  const Case cases[] = {
      {"topped up evenly", 1, 0, 0,
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       {145, 135, 125, 115, 105, 95, 85, 75, 65, 55}},
      {"halved, then topped up in slot order", 3, 5, 9,
       {900, 800, 700, 600, 500, 400, 300, 200, 100, 0},
       {156, 144, 131, 119, 106, 93, 80, 68, 55, 48}},
      {"all bought", 1, 1000, 3,
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       {0, 0, 0, 1000, 0, 0, 0, 0, 0, 0}},
      // The figure: 150 counts as 50, above 200 as nothing.
      {"figure mirrored", 2, 0, 0,
       {150, 250, 100, 50, 0, 0, 0, 0, 0, 0},
       {130, 80, 180, 130, 80, 80, 80, 80, 80, 80}},
      {"figure, all bought", 2, 1000, 1,
       {150, 250, 100, 50, 0, 0, 0, 0, 0, 0},
       {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Categories count from 1, rows from 0.
    std::copy(c.values.begin(), c.values.end(), g_contestValues[c.category - 1]);
    g_contestPhase = c.category;
    g_boughtVotes = c.bought;
    g_contestDaughterSlot = c.daughterSlot;
    DistributeVotes();
    Ten got;
    std::copy_n(g_contestVotes[c.category - 1], kContestSlots, got.begin());
    EXPECT_EQ(got, c.votes) << c.name;
    EXPECT_EQ(std::accumulate(got.begin(), got.end(), 0u), kContestVotes) << c.name;
  }
}

TEST(ContestVotes, FigureScoresByNearnessToAHundred) {
  // Each value alone against nine zeros of the same category.
  const std::pair<uint16_t, uint16_t> cases[] = {{100, 100}, {150, 50}, {50, 50}, {199, 1},
                                                 {200, 0}, {250, 0}, {65535, 0}};
  for (auto [value, mirrored] : cases) {
    Ten values{};
    values[0] = value;
    // A full score as rival: the tested value can tie with it but not pass it.
    values[1] = 100;
    std::copy(values.begin(), values.end(), g_contestValues[1]);
    g_contestPhase = 2;
    // Leftover bought votes would take up part of the 1000.
    g_boughtVotes = 0;
    DistributeVotes();
    // The rest of the 1000 is shared out over the ten slots, slot 0 first.
    const uint16_t topUp = static_cast<uint16_t>((1000 - mirrored - 100 + 9) / 10);
    EXPECT_EQ(g_contestVotes[1][0], mirrored + topUp) << value;
    EXPECT_GE(g_contestVotes[1][1], g_contestVotes[1][0]) << value;
  }
}

// Row 3 receives the sum of the three categories, which decides the queen: slot 9 has 810 + 700 +
// 100 = 1610.
TEST(ContestVotes, PrizesGoToTheMostVotesAndTiesToTheLowerSlot) {
  const Ten sun{10, 90, 90, 0, 0, 0, 0, 0, 0, 810};
  const Ten moon{300, 0, 0, 0, 0, 0, 0, 0, 0, 700};
  const Ten star{100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
  std::copy(sun.begin(), sun.end(), g_contestVotes[0]);
  std::copy(moon.begin(), moon.end(), g_contestVotes[1]);
  std::copy(star.begin(), star.end(), g_contestVotes[2]);
  for (uint16_t i = 0; i < kContestSlots; ++i) g_contestRecords[i] = static_cast<uint16_t>(100 + i);
  RankContestVotes();
  EXPECT_EQ(g_contestVotes[3][0], 410);
  EXPECT_EQ(g_contestVotes[3][9], 1610);
  EXPECT_EQ(g_prizeSlot[kPrizeSun], 9);
  EXPECT_EQ(g_prizeSlot[kPrizeMoon], 9);
  EXPECT_EQ(g_prizeSlot[kPrizeStar], 0);
  EXPECT_EQ(g_prizeSlot[kPrizeQueen], 9);
  EXPECT_EQ(g_prizeRecord[kPrizeQueen], 109);
}

}  // namespace
