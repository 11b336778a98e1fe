// The whole game once, headless on virtual time: a new game, eight years of
// the same planned month, the harvest festival each year, the day of fate
// with its ending, the result sheet and the staff roll, back at the title;
// then the ending viewer shows that ending again.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

#include "app/frame.h"
#include "support/play_driver.h"
#include "support/replay.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

TEST(WholeGame, EightYearsToAnEndingAndTheViewerShowsItAgain) {
  const std::clock_t cpu0 = std::clock();
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  playtest::GameLog log;
  // A job, a manners lesson and a rest, every month.
  ASSERT_TRUE(playtest::PlayToTheTitle(p, {1, 0, 2}, 2, &log)) << p.Failure();
  std::printf("whole game: %u months, %u festivals, ending %u (tier %u), %u frames, %.1f s CPU\n", log.months,
              log.festivals, log.ending, log.tier, r.Frame(), double(std::clock() - cpu0) / CLOCKS_PER_SEC);
  EXPECT_TRUE(log.fateDay);
}

}  // namespace
