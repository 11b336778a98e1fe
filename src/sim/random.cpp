/*
 * Produces chance values by stepping through g_randTable and adding an offset to each entry.
 * RandomNext does the drawing, and the other draws fold its 1..200 into smaller ranges. After 200
 * draws the walk restarts with an offset from the timer; RandomReset gives a repeatable sequence
 * up to that point.
 */
#include "sim/random.h"

#include "base/run_home.h"
#include "base/timer.h"

const uint8_t g_randTable[200] = {
    7,   130, 123, 118, 196, 166, 138, 98,  83,  157, 186, 11,  24,  146, 197, 74,  125,
    25,  49,  151, 35,  132, 172, 63,  66,  67,  152, 183, 176, 173, 15,  23,  167, 42,
    47,  158, 99,  121, 78,  101, 71,  96,  84,  122, 144, 115, 100, 39,  124, 72,  5,
    119, 162, 8,   32,  85,  171, 19,  161, 103, 105, 153, 129, 198, 75,  199, 12,  133,
    131, 102, 43,  27,  80,  154, 200, 149, 81,  2,   20,  120, 139, 36,  178, 4,   106,
    1,   108, 126, 3,   104, 6,   60,  170, 164, 73,  9,   18,  190, 13,  145, 10,  28,
    51,  14,  50,  174, 179, 38,  76,  147, 16,  77,  127, 79,  128, 163, 134, 175, 165,
    140, 90,  34,  191, 155, 70,  17,  159, 148, 88,  107, 135, 82,  193, 59,  168, 86,
    21,  192, 52,  22,  68,  87,  69,  188, 89,  91,  45,  92,  26,  29,  30,  169, 109,
    110, 31,  33,  53,  40,  37,  93,  177, 41,  94,  44,  46,  56,  141, 111, 48,  180,
    194, 95,  54,  112, 136, 55,  181, 116, 182, 137, 113, 150, 57,  156, 184, 58,  61,
    62,  187, 64,  65,  185, 189, 97,  142, 114, 117, 143, 160, 195,
};

namespace {

struct Run {
  int32_t randIndex = 0;
  uint32_t randOffset = 0;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

int32_t& g_randIndex = g_run.randIndex;
uint32_t& g_randOffset = g_run.randOffset;

void RandomReset() {
  g_randIndex = 0;
  g_randOffset = 0;
}

void RandomReseed(uint32_t v) {
  g_randOffset = v % 200;
  g_randIndex = 0;
}

void RandomRestartFromClock() {
  g_randIndex = 0;
  RandomReseed(GetTimerTicks());
}

uint32_t RandomNext() {
  if (g_randIndex > 199 || g_randIndex < 0) RandomRestartFromClock();
  uint32_t v = g_randTable[g_randIndex] + g_randOffset;
  // Entry 7 with offset 195 makes 202 and comes out as 2. The result stays in 1..200 while the
  // offset is below 200, as RandomReseed leaves it.
  if (v > 200) v -= 200;
  ++g_randIndex;
  return v;
}

uint32_t RandomNextAlias() { return RandomNext(); }

uint32_t RandomPercent() {
  uint32_t v = RandomNext();
  return v > 100 ? v - 100 : v;
}

uint32_t RandomUpTo200() {
  uint32_t v = RandomNext();
  return v > 200 ? v - 200 : v;
}

uint32_t RandomUpTo(uint32_t n) {
  if (n == 0) return 1;
  uint32_t v = RandomNext();
  if (v > n) v = (v - 1) % n + 1;  // the same as subtracting n while above it
  return v;
}

namespace {

// The restart begins a fresh pass in which no value repeats, so 200 draws find each number from 2
// to largest once. A count above largest - 1 runs into a second pass, where numbers may repeat.
void DrawLineup(uint32_t count, uint8_t* buffer, uint32_t largest) {
  RandomRestartFromClock();
  uint32_t stored = 0;
  for (uint32_t draws = 0; draws < 400 && stored < count; ++draws) {
    uint32_t v = RandomNextAlias();
    if (v == 1 || v > largest) continue;
    buffer[stored++] = static_cast<uint8_t>(v);
  }
}

}  // namespace

void DrawContestLineup(uint32_t count, uint8_t* buffer) { DrawLineup(count, buffer, 18); }
void DrawTournamentLineup(uint32_t count, uint8_t* buffer) { DrawLineup(count, buffer, 24); }

void InsertAtRandom(uint8_t* buffer, uint32_t n, uint8_t value) {
  // p is 0..n, so the value can also land behind the last one; the buffer needs room for n + 1
  // bytes.
  uint32_t p = RandomUpTo(n + 1) - 1;
  for (uint32_t i = n; i > p; --i) buffer[i] = buffer[i - 1];
  buffer[p] = value;
}
