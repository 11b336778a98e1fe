// The month-end rolls of every character, reputation and experience, and
// the ranking of the beauty contest.
#include <initializer_list>

#include "base/run_home.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/records.h"
#include "sim/traits.h"

namespace {

// Pending experience collects here between payouts, and the two ranking arrays are shared by both
// ranking functions.
struct Run {
  uint16_t illnessChance = 0;
  uint16_t pendingExperience = 0;
  uint16_t rankScores[10] = {};
  uint16_t rankIndex[10] = {};
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

uint16_t& g_illnessChance = g_run.illnessChance;
uint16_t& g_pendingExperience = g_run.pendingExperience;
uint16_t (&g_rankScores)[10] = g_run.rankScores;
uint16_t (&g_rankIndex)[10] = g_run.rankIndex;

// Returns 1 when the character's condition changes and 0 otherwise. The illness roll comes first,
// and the morality test is reached only when it does not hit.
uint32_t MonthlyConditionCheck(uint16_t rec, uint16_t* kind) {
  uint16_t flags = RecWord(rec, kRecFlags);
  bool ill = flags & kFlagIll, bad = flags & kFlagDelinquent;
  // Fatigue 90 with stamina 160 gives 90 - 20 - 50 = 20, kept within 0 to 100. The signed type
  // lets rested characters fall below zero before the clamp.
  int16_t x = static_cast<int16_t>(StatOf(rec, kFatigue) - StatOf(rec, kStamina) / 8 - 50);
  if (x < 0) x = 0;
  if (x > 100) x = 100;
  g_illnessChance = static_cast<uint16_t>(x);
  auto set = [&](uint16_t f, uint16_t k) {
    // Both condition bits are cleared before the new one goes in, so illness and delinquency
    // replace each other; f = 0 restores the normal state.
    SetRecWord(rec, kRecFlags, static_cast<uint16_t>((flags & ~(kFlagIll | kFlagDelinquent)) | f));
    if (kind) *kind = k;
    return 1u;
  };
  uint32_t r = RandomUpTo(100);
  if (r <= static_cast<uint32_t>(x)) {
    if (ill) return 0;
    if (RandomUpTo(100) >= 90) return 0;
    return set(kFlagIll, 2);
  }
  // Someone already delinquent needs morality above 30 to recover, while others slip only at 2 or
  // less, so the state does not flip back and forth around one value.
  uint16_t limit = bad ? 30 : 2;
  if (StatOf(rec, kMorality) > limit) {
    if (!ill && !bad) return 0;
    return set(0, 0);
  }
  if (RandomUpTo(100) < 90) {
    set(kFlagDelinquent, 1);
    // An existing delinquent stays so and reports no change, though kind has been set to 1.
    return bad ? 0 : 1;
  }
  if (!ill && !bad) return 0;
  return set(0, 0);
}

void MonthlyBodyGrowth(uint16_t rec) {
  uint16_t age = ParamOf(rec, kParamAge);
  // The growth limit falls with age: 5 below 15, 2 from 15 to 20, and 0 after that.
  uint32_t limit = age < 15 ? 5 : age <= 20 ? 2 : 0;
  uint16_t grow5 = static_cast<uint16_t>(RandomUpTo(limit + 1) - 1);
  SetParamOf(rec, kParamBody5, AddSaturating(ParamOf(rec, kParamBody5), grow5));
  uint16_t grow6;
  if (!(RecWord(rec, kRecFlags) & kFlagRaised)) {
    grow6 = static_cast<uint16_t>(RandomUpTo(5) - 1);
  } else {
    uint16_t fatigue = StatOf(rec, kFatigue), stamina = StatOf(rec, kStamina);
    uint32_t k;
    // High fatigue is tested first and outweighs any stamina. Stamina 150 rolls on 8 when fatigue
    // is below 30, otherwise on 6.
    if (fatigue > 69) k = 2;
    else if (stamina < 50) k = 5;
    else if (stamina < 100) k = 6;
    else if (stamina < 200) k = fatigue < 30 ? 8 : 6;
    else k = fatigue < 30 ? 10 : 6;
    grow6 = static_cast<uint16_t>(RandomUpTo(k));
  }
  SetParamOf(rec, kParamBody6, AddSaturating(ParamOf(rec, kParamBody6), grow6));
  // Comes after both writes so that it works from the new body parameters.
  DeriveBodyValue(rec);
}

void MonthlyStatDrift(uint16_t rec) {
  // Characters with the raised flag do not drift; their stats are left to other code.
  if (RecWord(rec, kRecFlags) & kFlagRaised) return;
  uint16_t rows = RecWord(rec, kRecStatRows);
  for (uint32_t row : {kStamina, kStrength, kIntelligence, kElegance, kGrit, kCharm, kMorality,
                       kExperience, kBattle10, kBattle11}) {
    // The spread is held to 20 to 80, so the roll is on 6 to 26: a spread of 60 rolls on 20.
    uint16_t s = StatWord(rows, kSpread, 1);
    if (s < 20) s = 20;
    if (s > 80) s = 80;
    int16_t amount = static_cast<int16_t>(RandomUpTo(s / 3));
    if (RandomUpTo(6) >= 5) amount = static_cast<int16_t>(-amount);
    // The change starts from word 2 and is stored in both words, so a temporary difference in word
    // 1 is dropped.
    uint16_t v = AddClamped(StatWord(rows, row, 2), amount);
    SetStatWord(rows, row, 2, v);
    SetStatWord(rows, row, 1, v);
  }
}

uint32_t BirthdayAgeUp(uint16_t rec, uint16_t directory, uint16_t* age) {
  uint16_t today = Peek16(directory + 2), birthday = ParamOf(rec, kParamBirthday);
  DataView a = DataAreaView();
  bool same = true;
  // Compares only the "mm/dd" part, characters 5 to 9, so the year plays no role. directory + 2
  // holds the offset of the current date text.
  for (uint32_t i = 5; i < 10; ++i) same = same && a.U8(today + i) == a.U8(birthday + i);
  if (same) SetParamOf(rec, kParamAge, static_cast<uint16_t>(ParamOf(rec, kParamAge) + 1));
  if (age) *age = ParamOf(rec, kParamAge);
  return same ? 1 : 0;
}

void AddReputation(uint16_t rec, uint16_t amount, uint16_t* before, uint16_t* after) {
  uint16_t rows = RecWord(rec, kRecStatRows);
  if (before) *before = StatWord(rows, kReputation, 1);
  // Words 1 and 2 rise together, while before and after report word 1 alone.
  for (uint32_t w = 1; w <= 2; ++w)
    SetStatWord(rows, kReputation, w, AddSaturating(StatWord(rows, kReputation, w), amount));
  if (after) *after = StatWord(rows, kReputation, 1);
}

uint16_t ReputationTenth(uint16_t value) { return value / 10; }

void AddReputationByKind(uint16_t rec, uint32_t kind, uint16_t value) {
  uint16_t amount = 0;
  switch (kind) {
    // Kinds 1 to 4 scale with value, so 250 adds 25; kinds 5 to 8 ignore it, and an unknown kind
    // adds 0.
    case 1: case 2: case 3: case 4: amount = ReputationTenth(value); break;
    case 5: amount = 80; break;
    case 6: amount = 60; break;
    case 7: amount = 1; break;
    case 8: amount = 10; break;
    default: break;
  }
  AddReputation(rec, amount, nullptr, nullptr);
}

void AddExperience(uint16_t rec, uint16_t amount, uint16_t* before, uint16_t* after) {
  // Without output pointers the amount is only saved up. A call with either pointer pays out the
  // saved sum, not its own amount: after calls with 5 and 7, the payout adds 12 to both words and
  // empties the store.
  if (!before && !after) {
    g_pendingExperience = AddSaturating(g_pendingExperience, amount);
    return;
  }
  uint16_t rows = RecWord(rec, kRecStatRows);
  uint16_t was = StatWord(rows, kExperience, 1);
  SetStatWord(rows, kExperience, 1, AddSaturating(was, g_pendingExperience));
  SetStatWord(rows, kExperience, 2, AddSaturating(StatWord(rows, kExperience, 2), g_pendingExperience));
  g_pendingExperience = 0;
  if (before) *before = was;
  if (after) *after = StatWord(rows, kExperience, 1);
}

namespace {

// Exchange sort over the ranking arrays; better(j, i) says j goes first.
template <typename Better>
void Rank(Better better) {
  // The index array starts as 0 to 9 and moves along with the scores, so afterwards entry 0 names
  // the contestant in first place.
  for (uint16_t i = 0; i < 10; ++i) g_rankIndex[i] = i;
  for (uint32_t i = 0; i < 9; ++i) {
    for (uint32_t j = i + 1; j < 10; ++j) {
      if (!better(g_rankScores[j], g_rankScores[i])) continue;
      uint16_t s = g_rankScores[i], k = g_rankIndex[i];
      g_rankScores[i] = g_rankScores[j];
      g_rankIndex[i] = g_rankIndex[j];
      g_rankScores[j] = s;
      g_rankIndex[j] = k;
    }
  }
}

// Taken on the larger side to avoid unsigned wrap; 90 and 110 are both 10 away.
uint32_t Distance(uint16_t v) { return v > 100 ? v - 100u : 100u - v; }

}  // namespace

const uint16_t* RankPersons(const uint16_t records[10], uint32_t mode) {
  for (uint32_t i = 0; i < 10; ++i) {
    uint16_t rec = records[i];
    g_rankScores[i] = mode == 2 ? ParamOf(rec, kParamBody7)
                      : mode == 3 ? StatOf(rec, kCharm)
                                  : StatOf(rec, kElegance);
  }
  // Mode 2 puts the value nearest to 100 first; the other modes put the highest first. The
  // returned array is shared, so the next ranking overwrites it.
  if (mode == 2)
    Rank([](uint16_t j, uint16_t i) { return Distance(j) < Distance(i); });
  else
    Rank([](uint16_t j, uint16_t i) { return j > i; });
  return g_rankIndex;
}

const uint16_t* RankTen(const uint16_t scores[10]) {
  for (uint32_t i = 0; i < 10; ++i) g_rankScores[i] = scores[i];
  Rank([](uint16_t j, uint16_t i) { return j > i; });
  return g_rankIndex;
}

void SumThree(const uint16_t* a, const uint16_t* b, const uint16_t* c, uint16_t* out) {
  // Sums are cut to 16 bits, so a total above 65535 wraps.
  for (uint32_t i = 0; i < 10; ++i) out[i] = static_cast<uint16_t>(a[i] + b[i] + c[i]);
}
