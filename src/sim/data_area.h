// The game data area: the image of "Window1.com" or of a saved game at
// offset 256 of its block. Records refer to each other by 16-bit offsets
// from the area's base; the globals below hold such offsets (0 = none), and
// every access goes through the bounds-checked view.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sim/data_view.h"
#include "sim/person_index.h"

constexpr uint32_t kImageOffset = 256;
constexpr uint32_t kImageSize = 29690;
constexpr uint32_t kImageEnd = kImageOffset + kImageSize;
constexpr uint32_t kJobEventsOffset = 29500;
constexpr uint32_t kLessonEventsOffset = 29530;
constexpr uint32_t kCastleEventsOffset = 29560;
constexpr uint32_t kTalkMonthOffset = 29590;
constexpr uint32_t kTagLength = 15;
constexpr uint32_t kHeaderWords = 11;

constexpr uint32_t kRecordBytes = 32;
constexpr uint32_t kStatRowCount = 18;
constexpr uint32_t kStatRowBytes = 12;
constexpr uint32_t kParamRowCount = 9;
constexpr uint32_t kParamRowBytes = 14;
constexpr uint32_t kItemRowBytes = 18;
constexpr uint32_t kActivityRowBytes = 30;
constexpr uint32_t kItemCategoryCount = 8;
constexpr uint32_t kActivityKindCount = 4;
constexpr uint32_t kMaxCarried = 15;
constexpr uint32_t kItemListBytes = 4 + 4 * kMaxCarried;
constexpr uint32_t kMaxSpells = 20;
constexpr uint32_t kSpellRoom = 3;  // LearnSpell writes the daughter's entries 1 to 3
constexpr uint32_t kEquipBytes = 12;
constexpr uint32_t kDateTextBytes = 10;
// The most the name entry writes into the daughter's family-name and
// given-name texts, with the terminator.
constexpr uint32_t kFamilyNameRoom = 7;
constexpr uint32_t kGivenNameRoom = 9;
constexpr uint32_t kGridCells = 27;  // 3 periods x 9 columns
constexpr uint16_t kEmptySlot = 0xFFFF;
constexpr uint16_t kStateEnd = 0xFFFF;

extern const char kDataTag[kTagLength + 1];

// Person record words.
enum : uint32_t {
  kRecFamilyName = 0, kRecGivenName = 1, kRecTitle = 2, kRecStamina = 3, kRecLevel = 4,
  kRecSpeech = 5, kRecFlags = 6, kRecStatRows = 7, kRecStatCount = 8, kRecParamRows = 9,
  kRecParamCount = 10, kRecItems = 11, kRecSpells = 12, kRecEquip = 13, kRecReactions = 14,
  kRecOutfit = 15,
};
constexpr uint16_t kFlagIll = 0x1000;
constexpr uint16_t kFlagDelinquent = 0x2000;
constexpr uint16_t kFlagRaised = 0x8000;

// Stat rows and parameter rows by meaning.
enum : uint32_t {
  kStamina = 0, kStrength = 1, kIntelligence = 2, kElegance = 3, kGrit = 4, kFatigue = 5,
  kCharm = 6, kMorality = 7, kReputation = 8, kExperience = 9, kBattle10 = 10, kBattle11 = 11,
  kDefence = 12, kAttack = 13, kHp = 14, kMp = 15, kSpread = 16, kStat17 = 17,
};
enum : uint32_t {
  kParamSign = 1, kParamBlood = 2, kParamBirthday = 3, kParamAge = 4, kParamBody5 = 5,
  kParamBody6 = 6, kParamBody7 = 7, kParamMoney = 8,
};

// Header pointers (data-area offsets), set by ReadDataHeader.
extern uint16_t& g_dataHeader;
extern uint16_t& g_personTable;
extern uint16_t& g_personCount;
extern uint16_t& g_itemRowTable;
extern uint16_t& g_headerTable4;
extern uint16_t& g_activityRowTable;
extern uint16_t& g_dataDir;
extern uint16_t& g_gridDir;
extern uint16_t& g_stateWords;
extern uint16_t& g_currentDateRec;
extern uint16_t& g_startDateRec;
extern uint16_t& g_jobEvents;
extern uint16_t& g_lessonEvents;
extern uint16_t& g_castleEvents;

// The selected person and opponent.
extern PersonIndex& g_daughterIndex;
extern uint16_t& g_daughter;
extern uint16_t& g_statRows;
extern uint16_t& g_statCount;
extern uint16_t& g_paramRows;
extern uint16_t& g_paramCount;
extern uint16_t& g_daughterOutfit;
extern PersonIndex& g_opponentIndex;
extern uint16_t& g_opponent;
extern uint16_t& g_opponentStatRows;
extern uint16_t& g_opponentStatCount;
extern uint16_t& g_opponentParamRows;
extern uint16_t& g_opponentParamCount;

// The lessons' levels of their last choice, to announce a rise; not saved,
// and back to 0xFFFF whenever an area is parsed (new game or load).
extern uint16_t& g_lastMartialLevel;
extern uint16_t& g_lastStudyLevel;

// The view over g_dataArea (empty before AllocWork).
DataView DataAreaView();
inline uint16_t Peek16(uint32_t offset) { return DataAreaView().U16(offset); }
inline void Poke16(uint32_t offset, uint16_t v) { DataAreaView().Put16(offset, v); }
inline const char* AreaText(uint32_t offset) { return DataAreaView().Text(offset); }

inline uint16_t RecWord(uint16_t rec, uint32_t w) { return Peek16(rec + 2 * w); }
inline void SetRecWord(uint16_t rec, uint32_t w, uint16_t v) { Poke16(rec + 2 * w, v); }
inline uint32_t StatOffset(uint16_t rows, uint32_t row, uint32_t word) {
  return rows + row * kStatRowBytes + 2 * word;
}
inline uint16_t StatWord(uint16_t rows, uint32_t row, uint32_t word) {
  return Peek16(StatOffset(rows, row, word));
}
inline void SetStatWord(uint16_t rows, uint32_t row, uint32_t word, uint16_t v) {
  Poke16(StatOffset(rows, row, word), v);
}
inline uint16_t StatOf(uint16_t rec, uint32_t row) { return StatWord(RecWord(rec, kRecStatRows), row, 1); }
inline uint16_t ParamValue(uint16_t params, uint32_t row) { return Peek16(params + row * kParamRowBytes + 6); }
inline void SetParamValue(uint16_t params, uint32_t row, uint16_t v) {
  Poke16(params + row * kParamRowBytes + 6, v);
}
inline uint16_t ParamOf(uint16_t rec, uint32_t row) { return ParamValue(RecWord(rec, kRecParamRows), row); }
inline void SetParamOf(uint16_t rec, uint32_t row, uint16_t v) {
  SetParamValue(RecWord(rec, kRecParamRows), row, v);
}

// Loading and parsing.
uint32_t LoadNewGameData();
void ClearDataArea();
void SetEventMemory();
uint32_t ParseDataArea();
uint32_t FindDataHeader();
// The tag within the first 64 KB of v: true with the offset after it.
bool FindDataTag(const DataView& v, uint32_t* after);
void ReadDataHeader();
void InitPersonRecords();
void SeedNewGameStats();
void ComputeAgeAndSign(uint16_t rec);
// Checks a whole data area (the image at offset 256) without changing
// anything: true when every offset, count, text and date is sound. On
// failure *why names the first fault.
bool ValidateDataArea(const DataView& area, const char** why = nullptr);

// Saved games: the image (kImageSize bytes from kImageOffset) as one file.
// SaveDataArea: 0 written, 2 not written (the old file is untouched).
uint32_t SaveDataArea(const char* path);
// Reads the file into a buffer of its own and takes it only when it is a
// whole, sound image: 0 loaded and parsed; 1 the tag is missing or the
// image does not hold together; 2 the file is unreadable or not an image's
// size. On 1 and 2 the data area is unchanged and one stderr line gives the
// file and the reason.
uint32_t LoadSaveAndParse(const char* path);
// The same checks on an image in memory, without touching the data area;
// on a refusal *why, when given, names it ("too short", the check's fault).
uint32_t CheckSaveImage(const uint8_t* image, size_t size, const char** why = nullptr);

// Records and persons.
uint16_t GetPersonRecord(PersonIndex i);
void SelectPerson(PersonIndex i);
void SelectOpponent(PersonIndex i);
void GetPersonTables(uint16_t rec, uint16_t* statRows, uint16_t* paramRows, uint16_t* flags);

// State words.
uint16_t GetStateWord(uint32_t i);
uint32_t IsStateWord(uint32_t i, uint16_t v);
const char* GetStateText(uint32_t i);
uint32_t FindStateWord(uint16_t v, uint16_t* index);

// Spells and titles.
uint16_t GetSpellCount(uint16_t rec);
void LearnSpell(uint16_t rec, uint32_t k);
void SpellsToMenu(uint16_t rec);
void SetTitleFromState(uint32_t i);

// Event memory.
uint32_t MonthlyOnceGuard(uint32_t mode);
