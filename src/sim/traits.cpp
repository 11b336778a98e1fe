#include <initializer_list>

#include "sim/traits.h"

#include "base/run_home.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/stat_engine.h"

namespace {

struct Run {
  uint16_t gritSkip = 0;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

uint16_t& g_gritSkip = g_run.gritSkip;

namespace {

const uint32_t kTraitRows[7] = {kStamina, kStrength, kIntelligence, kElegance, kGrit, kCharm, kMorality};

uint16_t Stat(uint16_t rec, uint32_t row) { return StatOf(rec, row); }

uint16_t CountAbove(uint32_t v, const uint16_t* thresholds, uint32_t n) {
  uint16_t k = 0;
  while (k < n && v > thresholds[k]) ++k;
  return k;
}

}  // namespace

uint32_t NoBasicStatAbove(uint16_t v) {
  for (uint32_t t = 0; t < 7; ++t) {
    if (t == 4 && g_gritSkip == 1) continue;
    if (StatWord(g_engineStatRows, kTraitRows[t], 1) > v) return 0;
  }
  return 1;
}

uint16_t GetStrongestTrait(uint16_t rec, uint16_t skipGrit) {
  g_gritSkip = skipGrit;
  g_enginePerson = rec;
  g_engineStatRows = RecWord(rec, kRecStatRows);
  for (uint16_t t : {6, 5, 3, 0, 1, 2, 4}) {
    if (t == 4 && g_gritSkip == 1) continue;
    if (NoBasicStatAbove(Stat(rec, kTraitRows[t]))) return t;
  }
  return 0;
}

uint16_t GetWeakestTrait(uint16_t rec, uint16_t skipGrit) {
  g_gritSkip = skipGrit;
  g_enginePerson = rec;
  g_engineStatRows = RecWord(rec, kRecStatRows);
  for (uint16_t t : {0, 1, 2, 3, 4, 5, 6}) {
    if (t == 4 && g_gritSkip == 1) continue;
    if (AllBasicStatsAtLeast(Stat(rec, kTraitRows[t]))) return t;
  }
  return 0;
}

uint16_t GetFameClass() {
  static const uint16_t kLimits[6] = {10, 20, 40, 60, 80, 100};
  uint16_t fame = Stat(g_daughter, kReputation);
  uint16_t k = 0;
  while (k < 6 && fame >= kLimits[k]) ++k;
  return static_cast<uint16_t>(k + 1);
}

uint16_t GetAudienceLevel(uint16_t rec) {
  static const uint16_t kThresholds[6] = {40, 60, 120, 240, 400, 600};
  uint16_t elegance = Stat(rec, kElegance);
  uint16_t k = 0;
  while (k < 6 && elegance >= kThresholds[k]) ++k;
  return k;
}

uint16_t FatigueClass(uint16_t rec) {
  static const uint16_t kClasses[4] = {30, 60, 120, 150};
  return CountAbove(Stat(rec, kFatigue), kClasses, 4);
}

void EleganceClasses(uint16_t rec, uint16_t* a, uint16_t* b) {
  static const uint16_t kFirst[6] = {30, 60, 120, 150, 180, 210};
  static const uint16_t kSecond[3] = {30, 69, 99};
  uint16_t elegance = Stat(rec, kElegance);
  uint16_t x = static_cast<uint16_t>(1 + CountAbove(elegance, kFirst, 6));
  uint16_t y = static_cast<uint16_t>(1 + CountAbove(elegance, kSecond, 3));
  if (a) *a = x > 6 ? 6 : x;
  if (b) *b = y > 3 ? 3 : y;
}

void GetIndicatorValues(uint16_t rec, uint16_t* a, uint16_t* b, uint16_t* c, uint16_t* d) {
  if (a) *a = ParamOf(rec, kParamAge);
  if (b) *b = ParamOf(rec, kParamBody5);
  if (c) *c = ParamOf(rec, kParamBody6);
  if (d) *d = Stat(rec, kReputation);
}

uint16_t GetSetPersonFlags(uint16_t rec, uint32_t mode, uint16_t value) {
  if (mode == 1) {
    SetRecWord(rec, kRecFlags, value);
    return value;
  }
  return RecWord(rec, kRecFlags);
}

uint16_t GetOutfit(uint16_t rec) { return RecWord(rec, kRecOutfit); }
void SetOutfit(uint16_t rec, uint16_t value) { SetRecWord(rec, kRecOutfit, value); }
uint16_t GetMoney(uint16_t rec) { return ParamOf(rec, kParamMoney); }
void SpendMoney(uint16_t rec, uint16_t amount) {
  SetParamOf(rec, kParamMoney, SubtractFloor(GetMoney(rec), amount));
}
