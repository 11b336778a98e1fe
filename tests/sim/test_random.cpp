/*
 * Checks the table-driven random numbers with the clock held still, so each draw is known
 * beforehand. RandomNext walks g_randTable and adds g_randOffset, wrapped into 1 to 200; the
 * bounded draws and the lineups build on it. RandomReset returns to the first entry with no
 * offset.
 */
#include <algorithm>
#include <vector>

#include "base/timer.h"
#include "sim/random.h"
#include "support/headless_env.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_tickCount = 0;
    RandomReset();
  }
};

TEST_F(RandomTest, AResetReplaysTheTableThenTheClockReseeds) {
  for (int i = 0; i < 200; ++i) ASSERT_EQ(RandomNext(), g_randTable[i]) << i;
  // The 200 entries are used up, so the next draw takes a new offset from the clock: 1234 leaves
  // 34 when divided by 200.
  g_tickCount = 1234;
  uint32_t v = RandomNext();
  EXPECT_EQ(g_randOffset, 34u);
  EXPECT_EQ(v, g_randTable[0] + 34u);
  RandomReset();
  EXPECT_EQ(RandomNext(), 7u);
}

TEST_F(RandomTest, OffsetWrapsIntoOneToTwoHundred) {
  RandomReseed(199);
  EXPECT_EQ(RandomNext(), 7u + 199 - 200);      // 6
  EXPECT_EQ(RandomNext(), 130u + 199 - 200);    // 129
  RandomReseed(450);
  EXPECT_EQ(g_randOffset, 50u);
  // Any 200 draws after a reseed give each value once.
  std::vector<uint32_t> seen;
  // One pass meets each table entry once, and the wrapped offset only shifts the values around.
  for (int i = 0; i < 200; ++i) seen.push_back(RandomNext());
  std::sort(seen.begin(), seen.end());
  for (uint32_t i = 0; i < 200; ++i) EXPECT_EQ(seen[i], i + 1);
}

TEST_F(RandomTest, PercentAndBoundedDraws) {
  const uint32_t percents[] = {7, 30, 23, 18, 96};
  // Draws above 100 come down by 100: 130 gives 30.
  for (uint32_t p : percents) EXPECT_EQ(RandomPercent(), p);

  struct Case {
    uint32_t n;
    std::vector<uint32_t> draws;
  };
  // Results start at 1, so 7 reduced by 7 stays 7, and 130 = 18 * 7 + 4 gives 4.
  const Case cases[] = {
      {0, {1, 1, 1}},        // no draw is consumed
      {1, {1, 1, 1}},
      {7, {7, 4, 4, 6}},     // 7, 130, 123, 118 reduced by 7
      {250, {7, 130, 123, 118}},
  };
  for (const Case& c : cases) {
    RandomReset();
    for (uint32_t expected : c.draws) EXPECT_EQ(RandomUpTo(c.n), expected) << c.n;
  }
  RandomReset();
  RandomUpTo(0);
  EXPECT_EQ(g_randIndex, 0);
  RandomUpTo(1);
  EXPECT_EQ(g_randIndex, 1);
  EXPECT_EQ(RandomUpTo200(), 130u);
}

TEST_F(RandomTest, LineupsHoldEachEntrantOnce) {
  uint8_t lineup[23] = {};
  g_tickCount = 77;
  DrawTournamentLineup(23, lineup);
  std::vector<uint8_t> sorted(lineup, lineup + 23);
  std::sort(sorted.begin(), sorted.end());
  // Entrants are numbered from 2, so 23 of them run from 2 to 24.
  for (int i = 0; i < 23; ++i) EXPECT_EQ(sorted[i], i + 2);

  uint8_t contest[17] = {};
  DrawContestLineup(17, contest);
  std::vector<uint8_t> c(contest, contest + 17);
  std::sort(c.begin(), c.end());
  for (int i = 0; i < 17; ++i) EXPECT_EQ(c[i], i + 2);
}

TEST_F(RandomTest, InsertAtRandomShiftsTheTail) {
  uint8_t one[1] = {0};
  InsertAtRandom(one, 0, 9);
  EXPECT_EQ(one[0], 9);

  // The fifth byte is the spare place the shifted tail needs.
  uint8_t list[5] = {1, 2, 3, 4, 0};
  RandomReset();  // RandomUpTo(5) draws 7 -> 2: position 1
  InsertAtRandom(list, 4, 9);
  EXPECT_EQ(std::vector<uint8_t>(list, list + 5), (std::vector<uint8_t>{1, 9, 2, 3, 4}));
}

}  // namespace
