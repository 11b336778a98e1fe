/*
 * Allocates, hands out, blanks and frees the text buffers that the puts write into. The groups of
 * the interface live together in one text-layer home, and other files reach them through
 * references or through thin functions that pass an op to TextGroup::Run. Run takes sizes and op
 * numbers from the group itself, so one body serves them all. A group has to be allocated first:
 * until then its get ops and At give null, and the puts quietly do nothing.
 */
#include "text/text_groups.h"

#include <cstdlib>
#include <cstring>

#include "base/run_home.h"
#include "text/text_slots.h"

// Size 1 gives an empty text. A null buffer is skipped, which lets Run call this for buffers that
// were never allocated.
void FillSpaces(char* buf, size_t size) {
  if (!buf || size == 0) return;
  std::memset(buf, ' ', size - 1);
  buf[size - 1] = '\0';
}

// Get ops are tested before the others, so a group's allocate, free and clear numbers must lie
// outside its get range or they can never be reached.
char* TextGroup::Run(uint8_t op) {
  if (ops) {
    // With an op table the number is looked up: op 8 of the new-game group gives buffer 6.
    for (int i = 0; i < count; ++i)
      if (ops[i] == op) return buffers[i].get();
  } else if (op < (getCount ? getCount : count)) {
    // getCount holds the get range below the allocate op: the item groups have 80 buffers, but op
    // 38 is the last get and op 39 allocates.
    return buffers[op].get();
  }
  if (op == allocOp) {
    for (int i = 0; i < count; ++i) {
      if (buffers[i]) continue;  // only the missing ones; the others keep their text
      // If malloc fails the buffer stays null, FillSpaces skips it, and a later allocate tries it
      // again.
      buffers[i].reset(static_cast<char*>(std::malloc(sizes[i])));
      FillSpaces(buffers[i].get(), sizes[i]);
    }
    // Runs on every allocate op, even when all buffers were already there.
    if (allocBit) SetOverlayBit(allocBit);
    if (afterAlloc) afterAlloc();
    return nullptr;
  }
  if (op == freeOp) {
    // Leaves null pointers behind, so freeing twice does nothing more and a later allocate starts
    // with blank buffers.
    for (int i = 0; i < count; ++i) buffers[i].reset();
    return nullptr;
  }
  if (op == clearOp) {
    for (int i = 0; i < count; ++i) FillSpaces(buffers[i].get(), sizes[i]);
    if (afterClear) afterClear();
    return nullptr;
  }
  // Of the groups in this table only the parameter title has this flag, so there an op such as 9
  // still gives its single buffer.
  return otherOpsGiveBuffer ? buffers[0].get() : nullptr;
}

namespace {

// Runs parallel to kNewGameOps: entry 11 is op 14 with 17 bytes. A change to one table needs the
// same change to the other.
constexpr uint16_t kNewGameSizes[] = {49, 49, 49, 49, 49, 49, 13, 17, 51, 7, 7, 17};
constexpr uint8_t kNewGameOps[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 12, 13, 14};
constexpr uint16_t kStatusCardSizes[] = {7, 5, 5, 7, 31, 41};
constexpr TextSizes<4> k65x4(65);
constexpr TextSizes<5> k65x5(65);
constexpr TextSizes<20> k41x20(41);
constexpr TextSizes<4> k61x4(61);
// Shared by groups of 3, 5, 12 and 16 buffers; each group's count limits how many entries are
// read.
constexpr TextSizes<16> k7x16(7);
constexpr TextSizes<1> k11x1(11);
constexpr TextSizes<16> k13x16(13);
constexpr TextSizes<kItemPageTexts> k13xItem(13);
constexpr TextSizes<kItemPageTexts> k25xItem(25);
constexpr TextSizes<7> k51x7(51);
constexpr TextSizes<32> k1024x32(1024);
constexpr TextSizes<24> k19x24(19);

// The buffers a run allocates and frees.
struct Run {
  // After sizes, count and ops come the allocate, free and clear ops, here 6, 11 and 7. They fill
  // gaps in kNewGameOps.
  TextGroup newGameGroup{kNewGameSizes, 12, kNewGameOps, 6, 11, 7, 0x4000003D, false};
  // Here and in the narration group clear is the number before free. In the groups that follow,
  // free comes before clear.
  TextGroup prologueGroup{k65x4.v, 4, nullptr, 4, 6, 5, 0x40, false};
  TextGroup narrationGroup{k65x5.v, 5, nullptr, 5, 7, 6, 0x200000, false};
  TextGroup menuItemGroup{k41x20.v, 20, nullptr, 20, 21, 22, 0x80, false};
  TextGroup calendarGroup{k61x4.v, 4, nullptr, 4, 5, 6, 0x100, false};
  TextGroup statusCardGroup{kStatusCardSizes, 6, nullptr, 6, 7, 8, 0, false};
  TextGroup paramValueGroup{k7x16.v, 5, nullptr, 5, 6, 7, 0, false};
  TextGroup statSubValueGroup{k7x16.v, 16, nullptr, 16, 17, 18, 0, false};
  // Twelve buffers, allocated with op 16 like the other sixteen-slot groups.
  TextGroup paramNumberGroup{k7x16.v, 12, nullptr, 16, 17, 18, 0, false};
  TextGroup paramLabelGroup{k7x16.v, 3, nullptr, 3, 4, 5, 0, false};
  TextGroup paramTitleGroup{k11x1.v, 1, nullptr, 1, 2, 3, 0, true};
  TextGroup statValueGroup{k13x16.v, 16, nullptr, 16, 17, 18, 0, false};
  // Ops 39, 40 and 41 allocate, free and clear; ops 0 to 38 get the first
  // buffers.
  TextGroup itemNumberGroup{k13xItem.v, kItemPageTexts, nullptr, 39, 40, 41, 0, false, nullptr, nullptr, 39};
  TextGroup itemCellGroup{k25xItem.v, kItemPageTexts, nullptr, 39, 40, 41, 0, false, nullptr, nullptr, 39};
  TextGroup mainWindowGroup{k51x7.v, 7, nullptr, 7, 8, 9, 0, false};
  TextGroup scheduleGroup{k1024x32.v, 32, nullptr, 32, 33, 34, 0, false};
  TextGroup bracketGroup{k19x24.v, 24, nullptr, 24, 25, 26, 0, false};
};
RunHome<Run> g_run{RunLayer::kText};

}  // namespace

// These name the objects inside g_run, so anything changed through them is run state and goes back
// with ResetTextState.
TextGroup& g_newGameGroup = g_run.newGameGroup;
TextGroup& g_prologueGroup = g_run.prologueGroup;
TextGroup& g_narrationGroup = g_run.narrationGroup;
TextGroup& g_menuItemGroup = g_run.menuItemGroup;
TextGroup& g_calendarGroup = g_run.calendarGroup;
TextGroup& g_statusCardGroup = g_run.statusCardGroup;
TextGroup& g_paramValueGroup = g_run.paramValueGroup;
TextGroup& g_statSubValueGroup = g_run.statSubValueGroup;
TextGroup& g_paramNumberGroup = g_run.paramNumberGroup;
TextGroup& g_paramLabelGroup = g_run.paramLabelGroup;
TextGroup& g_paramTitleGroup = g_run.paramTitleGroup;
TextGroup& g_statValueGroup = g_run.statValueGroup;
TextGroup& g_itemNumberGroup = g_run.itemNumberGroup;
TextGroup& g_itemCellGroup = g_run.itemCellGroup;
TextGroup& g_mainWindowGroup = g_run.mainWindowGroup;
TextGroup& g_scheduleGroup = g_run.scheduleGroup;
TextGroup& g_bracketGroup = g_run.bracketGroup;

// The allocate, clear and free ops are not in the table and give -1, for which At returns null and
// SizeOf 0.
int NewGameBufferIndex(uint8_t op) {
  for (int i = 0; i < 12; ++i)
    if (kNewGameOps[i] == op) return i;
  return -1;
}

// The same op number differs between groups: 6 allocates the new-game texts but clears the
// narration.
char* NewGameTexts(uint8_t op) { return g_newGameGroup.Run(op); }
char* ProloguePageTexts(uint8_t op) { return g_prologueGroup.Run(op); }
char* NarrationTexts(uint8_t op) { return g_narrationGroup.Run(op); }
char* MenuItemTexts(uint8_t op) { return g_menuItemGroup.Run(op); }
char* CalendarGridTexts(uint8_t op) { return g_calendarGroup.Run(op); }
char* StatusCardTexts(uint8_t op) { return g_statusCardGroup.Run(op); }
char* ParamValueTexts(uint8_t op) { return g_paramValueGroup.Run(op); }
char* StatSubValueTexts(uint8_t op) { return g_statSubValueGroup.Run(op); }
char* ParamNumberTexts(uint8_t op) { return g_paramNumberGroup.Run(op); }
char* ParamLabelTexts(uint8_t op) { return g_paramLabelGroup.Run(op); }
char* ParamTitleText(uint8_t op) { return g_paramTitleGroup.Run(op); }
char* StatValueTexts(uint8_t op) { return g_statValueGroup.Run(op); }
char* ItemNumberTexts(uint8_t op) { return g_itemNumberGroup.Run(op); }
char* ItemCellTexts(uint8_t op) { return g_itemCellGroup.Run(op); }
char* MainWindowTexts(uint8_t op) { return g_mainWindowGroup.Run(op); }
char* ScheduleTexts(uint8_t op) { return g_scheduleGroup.Run(op); }
char* BracketNameTexts(uint8_t op) { return g_bracketGroup.Run(op); }

void FreeAllTextGroups() {
  // Listed by hand, including groups defined in other files, so a new group has to be added here
  // to be freed.
  TextGroup* const order[] = {
      &g_newGameGroup,    &g_menuItemGroup,    &g_calendarGroup,    &g_statusCardGroup,
      &g_paramValueGroup, &g_statSubValueGroup, &g_paramNumberGroup, &g_paramLabelGroup,
      &g_paramTitleGroup, &g_statValueGroup,   &g_itemNumberGroup,  &g_itemCellGroup,
      &g_mainWindowGroup, &g_scheduleGroup,    &g_bracketGroup,     &g_narrationGroup,
      &g_staffRollGroup,  &g_mapLabelGroup,    &g_plateGroup,       &g_tableAGroup,
      &g_tableDigitGroup, &g_tableNumberGroup, &g_tableWordGroup,   &g_moneyGroup,
      &g_prologueGroup,
  };
  // Uses the group's own free op, as the number differs from group to group.
  for (TextGroup* g : order) g->Run(g->freeOp);
}
