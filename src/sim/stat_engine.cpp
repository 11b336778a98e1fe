/*
 * Applies activities, spending and lessons to stats and money through shared working copies of the
 * rows. A change loads the copies, edits them, lists the touched rows, normalises, stores the
 * result and then reports it from the same copies. Words 1 and 2 of a stat row are edited as a
 * pair, since normalising makes word 1 equal to word 2. The working copies, the change list and
 * the found row belong to the latest call, so nested use overwrites them.
 */
#include <initializer_list>

#include "sim/stat_engine.h"

#include "base/run_home.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/sinks.h"

namespace {

struct Run {
  uint16_t workStats[18][kStatWords] = {};
  uint16_t workStats2[18][kStatWords] = {};
  uint16_t workParams[9][kParamWords] = {};
  uint16_t workActivity[15] = {};
  uint16_t workItem[9] = {};
  // Filled explicitly because 0 is a valid row index and would read as a change of row 0.
  uint16_t changeList[kChangeEntries] = {kNoChange, kNoChange, kNoChange, kNoChange, kNoChange};
  uint16_t changeStyle = 0;
  uint16_t changeNoticesOff = 0;
  uint16_t enginePerson = 0;
  uint16_t engineStatRows = 0;
  uint16_t engineParamRows = 0;
  // One past the last row stands for nothing found.
  uint16_t foundRowIndex = kStatRowCount;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

// These names are bound once to the fields of g_run, so a reset has to change the values in place.
uint16_t (&g_workStats)[18][kStatWords] = g_run.workStats;
uint16_t (&g_workStats2)[18][kStatWords] = g_run.workStats2;
uint16_t (&g_workParams)[9][kParamWords] = g_run.workParams;
uint16_t (&g_workActivity)[15] = g_run.workActivity;
uint16_t (&g_workItem)[9] = g_run.workItem;
uint16_t (&g_changeList)[kChangeEntries] = g_run.changeList;
uint16_t& g_changeStyle = g_run.changeStyle;
uint16_t& g_changeNoticesOff = g_run.changeNoticesOff;
uint16_t& g_enginePerson = g_run.enginePerson;
uint16_t& g_engineStatRows = g_run.engineStatRows;
uint16_t& g_engineParamRows = g_run.engineParamRows;
uint16_t& g_foundRowIndex = g_run.foundRowIndex;

namespace {

void LoadRows(uint16_t (*dst)[kStatWords], uint16_t rows) {
  for (uint32_t r = 0; r < kStatRowCount; ++r)
    for (uint32_t w = 0; w < kStatWords; ++w) dst[r][w] = StatWord(rows, r, w);
}

// Sums wrap in 16 bits, and the range tells which way they left: 5 minus 10 is 0xFFFB and becomes
// 0, while 0x7FF0 plus 0x20 is 0x8010 and becomes 0x7FFF. Values from 0xC000 up count as negative.
uint16_t Clamp(uint16_t v) {
  if (v >= 0xC000) return 0;
  return v > 0x7FFF ? 0x7FFF : v;
}

uint16_t Percent(uint32_t part, uint32_t whole) {
  return whole ? static_cast<uint16_t>(part * 100 / whole) : 0;
}

}  // namespace

void LoadWorkStats(uint16_t rows) { LoadRows(g_workStats, rows); }
void LoadWorkStats2(uint16_t rows) { LoadRows(g_workStats2, rows); }

// Writes all rows, not just the changed ones, so the copy must have been loaded from the same rows
// before, or another person's stats land here.
void StoreWorkStats(uint16_t rows) {
  for (uint32_t r = 0; r < kStatRowCount; ++r)
    for (uint32_t w = 0; w < kStatWords; ++w) SetStatWord(rows, r, w, g_workStats[r][w]);
}

void LoadWorkParams(uint16_t params) {
  for (uint32_t r = 0; r < kParamRowCount; ++r)
    for (uint32_t w = 0; w < kParamWords; ++w)
      g_workParams[r][w] = Peek16(params + r * kParamRowBytes + 2 * w);
}

void StoreWorkParams(uint16_t params) {
  for (uint32_t r = 0; r < kParamRowCount; ++r)
    for (uint32_t w = 0; w < kParamWords; ++w)
      Poke16(params + r * kParamRowBytes + 2 * w, g_workParams[r][w]);
}

void LoadWorkActivity(uint16_t activity) {
  for (uint32_t w = 0; w < 15; ++w) g_workActivity[w] = Peek16(activity + 2 * w);
}

void LoadWorkItem(uint16_t item) {
  for (uint32_t w = 0; w < 9; ++w) g_workItem[w] = Peek16(item + 2 * w);
}

// Searches the working copy, so LoadWorkStats comes first. Returns 0 when found; after a 1 the
// index points past the last row and must not be used.
uint32_t FindStatRow(uint16_t id) {
  for (uint16_t r = 0; r < kStatRowCount; ++r) {
    if (g_workStats[r][0] == id) {
      g_foundRowIndex = r;
      return 0;
    }
  }
  g_foundRowIndex = kStatRowCount;
  return 1;
}

// Word 1 takes the clamped value of word 2, which ends any temporary difference between them. Both
// working copies are treated, whichever one the caller loaded.
void NormalizeStatRows() {
  for (auto* rows : {g_workStats, g_workStats2}) {
    for (uint32_t r = 0; r < kStatRowCount; ++r) {
      rows[r][1] = Clamp(rows[r][1]);
      rows[r][2] = Clamp(rows[r][2]);
      rows[r][1] = rows[r][2];
    }
  }
}

void ClearChangeList() {
  for (auto& e : g_changeList) e = kNoChange;
}

// Takes the first free entry; a sixth change is dropped, and a row added twice is listed twice.
void AddChange(uint16_t row) {
  for (auto& e : g_changeList) {
    if (e == kNoChange) {
      e = row;
      return;
    }
  }
}

// Books an activity's money and up to five stat changes. The returned pointer leads to the shared
// change list, so its content lasts only until the next call that clears it.
const uint16_t* ApplyActivityEffect(uint16_t rec, uint16_t activity, uint16_t rows, uint16_t params) {
  g_enginePerson = rec;
  g_engineStatRows = rows;
  g_engineParamRows = params;
  LoadWorkActivity(activity);
  LoadWorkStats(rows);
  LoadWorkParams(params);
  // The activity's money word is signed, and the sum is held within 0 to 65535: 50 with a change
  // of -80 leaves 0.
  int32_t money = g_workParams[kParamMoney][3] + static_cast<int16_t>(g_workActivity[1]);
  g_workParams[kParamMoney][3] = static_cast<uint16_t>(money < 0 ? 0 : money > 0xFFFF ? 0xFFFF : money);
  ClearChangeList();
  for (uint32_t pair = 0; pair < kChangeEntries; ++pair) {
    // Pairs of stat id and amount start at word 3; the first id without a row ends the list, so
    // later pairs are not looked at.
    if (FindStatRow(g_workActivity[3 + 2 * pair]) != 0) break;
    uint16_t amount = g_workActivity[4 + 2 * pair];
    // A negative amount is added as its 16-bit pattern and may wrap below zero; NormalizeStatRows
    // has to follow before the rows are stored.
    g_workStats[g_foundRowIndex][1] = static_cast<uint16_t>(g_workStats[g_foundRowIndex][1] + amount);
    g_workStats[g_foundRowIndex][2] = static_cast<uint16_t>(g_workStats[g_foundRowIndex][2] + amount);
    AddChange(g_foundRowIndex);
  }
  NormalizeStatRows();
  StoreWorkStats(rows);
  StoreWorkParams(params);
  ChangeHp(rec, 0);
  ChangeMp(rec, 0);
  ShowStatChanges();
  return g_changeList;
}

// Reports word 1 from the working copy, so the copy must still hold the person whose changes are
// listed.
void ShowStatChanges() {
  StatChangeSink& sink = GetStatChangeSink();
  for (uint16_t row : g_changeList) {
    if (row == kNoChange) break;
    if (row >= kStatRowCount) continue;
    sink.StatChanged(row, g_workStats[row][1], g_changeStyle, g_changeNoticesOff != 1);
  }
}

// Grit plus the stat named by the activity's third word, against the same sum plus fatigue. Grit
// 40, bonus 20 and fatigue 40 give 60 percent, or 20 when ill. An id without a row adds no bonus.
uint16_t ActivitySuccessRate(uint16_t rec, uint16_t activity, uint16_t rows) {
  g_enginePerson = rec;
  g_engineStatRows = rows;
  LoadWorkStats(rows);
  uint32_t bonus = FindStatRow(Peek16(activity + 4)) == 0 ? g_workStats[g_foundRowIndex][1] : 0;
  uint32_t grit = g_workStats[kGrit][1];
  uint16_t rate = Percent(grit + bonus, grit + bonus + g_workStats[kFatigue][1]);
  if (RecWord(rec, kRecFlags) & kFlagIll) rate /= 3;
  return rate;
}

// Intelligence stands only in the divisor, so a higher value lowers the rate: grit 50,
// intelligence 100 and fatigue 50 give 25 percent.
uint16_t StudySuccessRate(uint16_t rows) {
  uint32_t grit = StatWord(rows, kGrit, 1);
  return Percent(grit, StatWord(rows, kIntelligence, 1) + grit + StatWord(rows, kFatigue, 1));
}

// Here the lesson's stat counts on both sides and raises the rate: grit 30, elegance 20 and
// fatigue 50 give 50 percent.
uint16_t MannersSuccessRate(uint16_t rows) {
  uint32_t grit = StatWord(rows, kGrit, 1), elegance = StatWord(rows, kElegance, 1);
  return Percent(grit + elegance, elegance + grit + StatWord(rows, kFatigue, 1));
}

uint16_t MartialSuccessRate(uint16_t rows) {
  uint32_t grit = StatWord(rows, kGrit, 1), stamina = StatWord(rows, kStamina, 1);
  return Percent(grit + stamina, stamina + grit + StatWord(rows, kFatigue, 1));
}

// Returns 2 and takes nothing when the money is short; paying the last coin is allowed.
uint32_t PayFee(uint16_t params, uint16_t fee) {
  uint16_t money = ParamValue(params, kParamMoney);
  if (fee > money) return 2;
  SetParamValue(params, kParamMoney, static_cast<uint16_t>(money - fee));
  return 0;
}

void AddMoney(uint16_t params, uint16_t amount) {
  SetParamValue(params, kParamMoney, AddSaturating(ParamValue(params, kParamMoney), amount));
}

void AddThousandGold() { AddMoney(RecWord(g_daughter, kRecParamRows), 1000); }

// Trades money for less fatigue, at the cost of half as much morality: 15 spent takes 15 off
// fatigue and 7 off morality. Returns 2 when the money is short, 1 when fatigue has reached zero
// and 0 otherwise.
uint32_t SpendPocketMoney(uint16_t rows, uint16_t params, uint16_t amount) {
  g_engineStatRows = rows;
  g_engineParamRows = params;
  uint16_t money = ParamValue(params, kParamMoney);
  if (money < amount) return 2;
  LoadWorkStats(rows);
  LoadWorkParams(params);
  g_workParams[kParamMoney][3] = static_cast<uint16_t>(money - amount);
  for (uint32_t w = 1; w <= 2; ++w) {
    g_workStats[kFatigue][w] = SubtractFloor(g_workStats[kFatigue][w], amount);
    g_workStats[kMorality][w] = SubtractFloor(g_workStats[kMorality][w], amount / 2);
  }
  ClearChangeList();
  AddChange(kFatigue);
  AddChange(kMorality);
  NormalizeStatRows();
  StoreWorkStats(rows);
  StoreWorkParams(params);
  ShowStatChanges();
  return g_workStats[kFatigue][1] == 0 ? 1 : 0;
}

// A flag of 0 gives 0 whatever the row holds.
uint16_t GetFatigue(uint16_t rows, uint16_t flag, uint16_t* value) {
  uint16_t v = flag ? StatWord(rows, kFatigue, 1) : 0;
  if (value) *value = v;
  return v;
}

namespace {

enum class Cap { None, Hp, Mp };

// Shared by the three lessons. stat is used directly as a row index, without a lookup by id.
// Testing the fee before anything is loaded leaves the data area unchanged on refusal and keeps
// the later subtraction from wrapping.
uint32_t LessonGain(uint16_t rec, uint16_t rows, uint16_t params, uint32_t stat, uint16_t gain,
                    uint16_t fatigueGain, uint16_t fee, Cap cap) {
  g_enginePerson = rec;
  g_engineStatRows = rows;
  g_engineParamRows = params;
  if (fee > ParamValue(params, kParamMoney)) return 2;
  LoadWorkStats(rows);
  LoadWorkParams(params);
  g_workParams[kParamMoney][3] = static_cast<uint16_t>(g_workParams[kParamMoney][3] - fee);
  for (uint32_t w = 1; w <= 2; ++w) {
    g_workStats[stat][w] = static_cast<uint16_t>(g_workStats[stat][w] + gain);
    g_workStats[kFatigue][w] = static_cast<uint16_t>(g_workStats[kFatigue][w] + fatigueGain);
  }
  ClearChangeList();
  AddChange(static_cast<uint16_t>(stat));
  AddChange(kFatigue);
  NormalizeStatRows();
  StoreWorkStats(rows);
  StoreWorkParams(params);
  // Runs after the store, so it acts on rows that already hold the lesson's gain.
  if (cap == Cap::Hp) ChangeHp(rec, 0);
  if (cap == Cap::Mp) ChangeMp(rec, 0);
  ShowStatChanges();
  return 0;
}

}  // namespace

uint32_t ApplyStudyGain(uint16_t rec, uint16_t rows, uint16_t params, uint16_t gain,
                        uint16_t fatigueGain, uint16_t fee) {
  return LessonGain(rec, rows, params, kIntelligence, gain, fatigueGain, fee, Cap::Mp);
}

uint32_t ApplyMannersGain(uint16_t rows, uint16_t params, uint16_t gain, uint16_t fatigueGain,
                          uint16_t fee) {
  // There is no person parameter, so the register is passed back to itself and keeps its value;
  // with Cap::None the person is not used further.
  return LessonGain(g_enginePerson, rows, params, kElegance, gain, fatigueGain, fee, Cap::None);
}

// The gain goes to experience, though MartialSuccessRate weighs stamina.
uint32_t ApplyMartialGain(uint16_t rec, uint16_t rows, uint16_t params, uint16_t gain,
                          uint16_t fatigueGain, uint16_t fee) {
  return LessonGain(rec, rows, params, kExperience, gain, fatigueGain, fee, Cap::Hp);
}

uint16_t SubtractFloor(uint16_t a, uint16_t b) { return b > a ? 0 : static_cast<uint16_t>(a - b); }

// A negative amount adds instead, up to 0x7FFF: 100 with -30 gives 130. Widening before the
// negation keeps -32768 from overflowing.
uint16_t SubtractClamped(uint16_t a, int16_t amount) {
  if (amount < 0) {
    uint32_t v = a + static_cast<uint32_t>(-static_cast<int32_t>(amount));
    return static_cast<uint16_t>(v > 0x7FFF ? 0x7FFF : v);
  }
  return SubtractFloor(a, static_cast<uint16_t>(amount));
}
