// The soak by hand: whole games headless, one per seed.
//   qv_soak 1 2 3        those seeds
//   qv_soak --from 1 --count 200
// Prints a line per game; the status is 1 when any game failed.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "support/replay.h"
#include "support/soak.h"

// Plays one whole game per seed, in order, and tallies the results. The arguments build the seed
// list first, then the backends are installed once, before any game starts. A failed game does not
// stop the ones after it.
int main(int argc, char** argv) {
  std::vector<uint32_t> seeds;
  uint32_t from = 1, count = 0;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--from") && i + 1 < argc) from = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else if (!std::strcmp(argv[i], "--count") && i + 1 < argc) count = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    else seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
  }
  // The range follows the seeds listed by hand, wherever the options stood: 7 --from 1 --count 2
  // plays 7, 1, 2.
  for (uint32_t k = 0; k < count; ++k) seeds.push_back(from + k);
  if (seeds.empty()) seeds = {1, 2, 3};
  qvtest::InstallStandInBackends();
  uint32_t passed = 0, failed = 0;
  for (uint32_t seed : seeds) {
    const std::clock_t cpu0 = std::clock();
    const playtest::SoakResult r = playtest::PlaySoakGame(seed);
    const double cpu = static_cast<double>(std::clock() - cpu0) / CLOCKS_PER_SEC;
    const uint32_t* k = r.periodsByKind;
    std::printf("seed %u (%s): %s; %u months, %u festivals, %u saves and loads, periods %u/%u/%u/%u/%u/%u/%u, "
                "ending %u of tier %u (reputation %u), %u frames, %.1f s CPU\n",
                seed, r.leaning, r.failure.empty() ? "ok" : ("FAILED: " + r.failure).c_str(), r.months, r.festivals,
                r.saves, k[0], k[1], k[2], k[3], k[4], k[5], k[6], r.ending, r.tier, r.reputation, r.frames, cpu);
    // Shows each game's line at once, even through a pipe, so a long run can be followed.
    std::fflush(stdout);
    if (r.failure.empty()) ++passed;
    else ++failed;
  }
  std::printf("soak: %u passed, %u failed\n", passed, failed);
  // Not the count itself: a Unix exit status keeps 8 bits, so 256 failures would read as 0.
  return failed ? 1 : 0;
}
