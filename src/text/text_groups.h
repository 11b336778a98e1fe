// Text groups: each manager owns a fixed set of heap text buffers that the
// puts fill and paint draws. One op byte selects get, allocate, free or
// clear.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/malloc_ptr.h"
#include "text/text_slots.h"

// size - 1 spaces and a NUL.
void FillSpaces(char* buf, size_t size);

// N buffers of one size, for the size tables of the groups.
template <int N>
struct TextSizes {
  uint16_t v[N];
  constexpr explicit TextSizes(uint16_t each) : v{} {
    for (uint16_t& s : v) s = each;
  }
};

struct TextGroup {
  static constexpr int kMaxBuffers = 80;
  const uint16_t* sizes;  // bytes of each buffer
  uint8_t count;
  const uint8_t* ops;     // the get op of each buffer; null: the index
  uint8_t allocOp, freeOp, clearOp;
  uint32_t allocBit;      // overlay bit set on allocate (0: none)
  bool otherOpsGiveBuffer;  // any other op returns buffer 0
  void (*afterAlloc)() = nullptr;
  void (*afterClear)() = nullptr;
  // Without ops, the buffers a get op reaches: the first getCount (0: all);
  // the puts reach the others by index.
  uint8_t getCount = 0;
  MallocPtr<char> buffers[kMaxBuffers] = {};

  char* Run(uint8_t op);
  // Buffer i by index (null when out of range or not allocated).
  char* At(int i) const { return i >= 0 && i < count ? buffers[i].get() : nullptr; }
  size_t SizeOf(int i) const { return i >= 0 && i < count ? sizes[i] : 0; }
};

// The managers of the interface's paint-time texts.
char* NewGameTexts(uint8_t op);
// The new-game group's allocate, clear and free operations.
constexpr uint8_t kNewGameTextsAlloc = 6, kNewGameTextsClear = 7, kNewGameTextsFree = 11;
// The name field's cells lie in this slot; paint draws them in its font.
constexpr TextSlotId kNameFieldSlot = 8;
constexpr FontRule kNameFieldFont = FontRule::TwoS_S;
char* ProloguePageTexts(uint8_t op);
char* NarrationTexts(uint8_t op);
char* MenuItemTexts(uint8_t op);
char* CalendarGridTexts(uint8_t op);
char* StatusCardTexts(uint8_t op);
char* ParamValueTexts(uint8_t op);
char* StatSubValueTexts(uint8_t op);
char* ParamNumberTexts(uint8_t op);
char* ParamLabelTexts(uint8_t op);
char* ParamTitleText(uint8_t op);
char* StatValueTexts(uint8_t op);
// Enough for a full page: 20 panels of a name and three effects each. Get
// ops reach the first 39.
constexpr int kItemPageTexts = 80;
char* ItemNumberTexts(uint8_t op);
char* ItemCellTexts(uint8_t op);
char* MainWindowTexts(uint8_t op);
char* ScheduleTexts(uint8_t op);
char* BracketNameTexts(uint8_t op);
// The bracket's 24 names lie in the slots from the first; paint draws them
// all in the first one's font.
constexpr TextSlotId kBracketNameSlot = 0x100001;
constexpr FontRule kBracketNameFont = FontRule::TwoS;
// Boxed fields and the staff roll.
char* MapLabelTexts(uint8_t op);
char* PlateTexts(uint8_t op);
char* TableTextsA(uint8_t op);
char* TableDigitTexts(uint8_t op);
char* TableNumberTexts(uint8_t op);
char* TableWordTexts(uint8_t op);
char* MoneyText(uint8_t op);
char* StaffRollTexts(uint8_t op);
extern uint8_t& g_staffRollMode;

void FreeAllTextGroups();

// The group objects, for the puts that need a buffer's size.
extern TextGroup &g_newGameGroup, &g_prologueGroup, &g_narrationGroup, &g_menuItemGroup,
    &g_calendarGroup, &g_statusCardGroup, &g_paramValueGroup, &g_statSubValueGroup,
    &g_paramNumberGroup, &g_paramLabelGroup, &g_paramTitleGroup, &g_statValueGroup,
    &g_itemNumberGroup, &g_itemCellGroup, &g_mainWindowGroup, &g_scheduleGroup, &g_bracketGroup,
    &g_mapLabelGroup, &g_plateGroup, &g_tableAGroup, &g_tableDigitGroup, &g_tableNumberGroup,
    &g_tableWordGroup, &g_moneyGroup, &g_staffRollGroup;

// The buffer index of a NewGameTexts op (ops 8, 9, 10, 12, 13, 14 are the
// single fields), -1 for none.
int NewGameBufferIndex(uint8_t op);
