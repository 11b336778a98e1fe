// Person selection, state words, spells, titles and the talk guard.
#include "base/run_home.h"
#include "base/work_memory.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/traits.h"

namespace {

// Offsets and counts copied from the records of the two selected characters; a later change to
// those record words shows here only after a new select.
struct Run {
  PersonIndex daughterIndex{};
  uint16_t daughter = 0;
  uint16_t statRows = 0;
  uint16_t statCount = 0;
  uint16_t paramRows = 0;
  uint16_t paramCount = 0;
  uint16_t daughterOutfit = 0;
  PersonIndex opponentIndex{};
  uint16_t opponent = 0;
  uint16_t opponentStatRows = 0;
  uint16_t opponentStatCount = 0;
  uint16_t opponentParamRows = 0;
  uint16_t opponentParamCount = 0;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

PersonIndex& g_daughterIndex = g_run.daughterIndex;
uint16_t& g_daughter = g_run.daughter;
uint16_t& g_statRows = g_run.statRows;
uint16_t& g_statCount = g_run.statCount;
uint16_t& g_paramRows = g_run.paramRows;
uint16_t& g_paramCount = g_run.paramCount;
uint16_t& g_daughterOutfit = g_run.daughterOutfit;
PersonIndex& g_opponentIndex = g_run.opponentIndex;
uint16_t& g_opponent = g_run.opponent;
uint16_t& g_opponentStatRows = g_run.opponentStatRows;
uint16_t& g_opponentStatCount = g_run.opponentStatCount;
uint16_t& g_opponentParamRows = g_run.opponentParamRows;
uint16_t& g_opponentParamCount = g_run.opponentParamCount;

// The sum is cut to 16 bits, and the caller must pass an index within the table.
uint16_t GetPersonRecord(PersonIndex i) {
  return static_cast<uint16_t>(g_personTable + kRecordBytes * i.value());
}

// Copies the record's words into the globals, then has RefreshDerivedValues refill HP and MP and
// check the level. Selecting therefore writes to the record, and a level gained here also draws
// random numbers.
void SelectPerson(PersonIndex i) {
  uint16_t rec = GetPersonRecord(i);
  g_daughterIndex = i;
  g_daughter = rec;
  g_statRows = RecWord(rec, kRecStatRows);
  g_statCount = RecWord(rec, kRecStatCount);
  g_paramRows = RecWord(rec, kRecParamRows);
  g_paramCount = RecWord(rec, kRecParamCount);
  g_daughterOutfit = RecWord(rec, kRecOutfit);
  RefreshDerivedValues(rec);
}

void SelectOpponent(PersonIndex i) {
  uint16_t rec = GetPersonRecord(i);
  g_opponentIndex = i;
  g_opponent = rec;
  g_opponentStatRows = RecWord(rec, kRecStatRows);
  g_opponentStatCount = RecWord(rec, kRecStatCount);
  g_opponentParamRows = RecWord(rec, kRecParamRows);
  g_opponentParamCount = RecWord(rec, kRecParamCount);
  RefreshDerivedValues(rec);
}

void GetPersonTables(uint16_t rec, uint16_t* statRows, uint16_t* paramRows, uint16_t* flags) {
  if (statRows) *statRows = RecWord(rec, kRecStatRows);
  if (paramRows) *paramRows = RecWord(rec, kRecParamRows);
  if (flags) *flags = RecWord(rec, kRecFlags);
}

// The index is cut to 16 bits first, so 65539 reads word 3.
uint16_t GetStateWord(uint32_t i) {
  return Peek16(g_stateWords + 2 * static_cast<uint32_t>(static_cast<uint16_t>(i)));
}

uint32_t IsStateWord(uint32_t i, uint16_t v) { return GetStateWord(i) == v ? 1 : 0; }

const char* GetStateText(uint32_t i) { return AreaText(GetStateWord(i)); }

// The end word is tested first, so a search for kStateEnd itself finds nothing. A failed search
// sets index to 0, which is also a valid position, so callers must go by the return value.
uint32_t FindStateWord(uint16_t v, uint16_t* index) {
  for (uint32_t i = 0; i < 60000; ++i) {
    uint16_t w = GetStateWord(i);
    if (w == kStateEnd) break;
    if (w == v) {
      if (index) *index = static_cast<uint16_t>(i);
      return 1;
    }
  }
  if (index) *index = 0;
  return 0;
}

uint16_t GetSpellCount(uint16_t rec) { return Peek16(RecWord(rec, kRecSpells) + 2); }

// Stores k as the count, so spells are to be learned in order: k = 2 writes 2 at list + 2 and
// state word 49 at list + 6. A smaller k later shortens the list.
void LearnSpell(uint16_t rec, uint32_t k) {
  if (k < 1 || k > 3) return;
  uint16_t list = RecWord(rec, kRecSpells);
  Poke16(list + 2, static_cast<uint16_t>(k));
  Poke16(list + 2 * (k + 1), GetStateWord(47 + k));
}

void SpellsToMenu(uint16_t rec) {
  uint16_t list = RecWord(rec, kRecSpells);
  uint16_t n = GetSpellCount(rec);
  if (n > kMenuPlaces) n = kMenuPlaces;
  MenuItemList& menu = GetMenuItemList();
  menu.SetCount(n);
  // Spells count from 1 and follow two header words, while menu places count from 0.
  for (uint16_t k = 1; k <= n; ++k) menu.SetItem(k - 1, AreaText(Peek16(list + 2 * (k + 1))));
}

// Acts on the selected daughter, so SelectPerson must have run before.
void SetTitleFromState(uint32_t i) {
  SetRecWord(g_daughter, kRecTitle, GetStateWord(i));
  AddReputationByKind(g_daughter, 8, 0);
}

// Mode 1 clears the stored month. Mode 2 returns 2 when the current month is already stored, else
// stores it and returns 1. Other modes return 1 and change nothing.
uint32_t MonthlyOnceGuard(uint32_t mode) {
  DataView area = DataAreaView();
  if (mode == 1) {
    area.Put8(kTalkMonthOffset, 0);
    return 1;
  }
  if (mode != 2) return 1;
  uint8_t month = static_cast<uint8_t>(CalendarMonth());
  if (area.U8(kTalkMonthOffset) == month) return 2;
  area.Put8(kTalkMonthOffset, month);
  return 1;
}
