/*
 * Builds lists of candidate rows from the item table, the activity table or a person's carried
 * items, and turns them into menu texts. A listing call fills parallel arrays in shared state;
 * ScanCandidateList then reads a text from each row. Listings of carried items know category and
 * index but no row, so ResolveCandidateRows has to run between the two steps. FindCandidate goes
 * the other way, from category and index back to a place in the carried list.
 */
#include "sim/row_lists.h"

#include "base/run_home.h"
#include "sim/data_area.h"

namespace {

struct Run {
  const ITEMPAGEDESC* listDesc = nullptr;
  uint16_t listBase = 0;
  uint16_t listCount = 0;
  uint16_t listRowIndex = 0;
  uint16_t listRow = 0;
  uint16_t listLevel = 0;
  uint16_t candCount = 0;
  // Entry i of the four arrays describes one candidate, and entries from candCount on are
  // leftovers of earlier lists.
  uint16_t candRow[kMaxCandidates] = {};
  uint16_t candIndex[kMaxCandidates] = {};
  uint16_t candCategory[kMaxCandidates] = {};
  uint16_t candPosition[kMaxCandidates] = {};
  uint16_t candFound = 0;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

const ITEMPAGEDESC*& g_listDesc = g_run.listDesc;
uint16_t& g_listBase = g_run.listBase;
uint16_t& g_listCount = g_run.listCount;
uint16_t& g_listRowIndex = g_run.listRowIndex;
uint16_t& g_listRow = g_run.listRow;
uint16_t& g_listLevel = g_run.listLevel;
uint16_t& g_candCount = g_run.candCount;
uint16_t (&g_candRow)[kMaxCandidates] = g_run.candRow;
uint16_t (&g_candIndex)[kMaxCandidates] = g_run.candIndex;
uint16_t (&g_candCategory)[kMaxCandidates] = g_run.candCategory;
uint16_t (&g_candPosition)[kMaxCandidates] = g_run.candPosition;
uint16_t& g_candFound = g_run.candFound;

namespace {

// A table offset that matches neither known table is bounded by the item category count.
uint32_t TableEntries(uint16_t table) {
  if (table == g_itemRowTable) return kItemCategoryCount;
  if (table == g_activityRowTable) return kActivityKindCount;
  return kItemCategoryCount;
}

// Candidates beyond the twentieth are dropped without a signal to the caller.
void AddCandidate(uint16_t row, uint16_t index, uint16_t cat, uint16_t position) {
  if (g_candCount >= kMaxCandidates) return;
  g_candRow[g_candCount] = row;
  g_candIndex[g_candCount] = index;
  g_candCategory[g_candCount] = cat;
  g_candPosition[g_candCount] = position;
  ++g_candCount;
}

}  // namespace

// An entry takes four bytes, first row offset then row count: for entry 3 the offset is at table +
// 12 and the count at table + 14.
uint16_t RowTableFirst(uint16_t table, uint32_t entry) {
  return entry < TableEntries(table) ? Peek16(table + 4 * entry) : 0;
}

uint16_t RowTableCount(uint16_t table, uint32_t entry) {
  return entry < TableEntries(table) ? Peek16(table + 4 * entry + 2) : 0;
}

uint16_t ItemRowAt(uint16_t table, uint32_t cat, uint32_t index) {
  if (index >= RowTableCount(table, cat)) return 0;
  return static_cast<uint16_t>(RowTableFirst(table, cat) + kItemRowBytes * index);
}

uint16_t GetItemRow(uint32_t cat, uint32_t index) { return ItemRowAt(g_itemRowTable, cat, index); }

// g_listCount keeps the table's full count while the candidates stop at kMaxCandidates: a category
// of 25 rows leaves g_listCount 25 and g_candCount 20.
void ListItemCategory(uint32_t cat) {
  g_listDesc = SelectItemPageDesc(cat);
  g_listBase = RowTableFirst(g_itemRowTable, cat);
  g_listCount = RowTableCount(g_itemRowTable, cat);
  g_candCount = 0;
  for (uint16_t i = 0; i < g_listCount && i < kMaxCandidates; ++i)
    AddCandidate(static_cast<uint16_t>(g_listBase + kItemRowBytes * i), i,
                 static_cast<uint16_t>(cat), 0);
}

// Takes the first kMaxCandidates rows of the kind, then drops those that ask for more than level.
// The surviving g_candIndex values still refer to the full table, so they can be passed to
// GetActivityRow.
void ListActivityRows(uint32_t kind, uint16_t level) {
  g_listDesc = SelectJobPageDesc(kind);
  g_listBase = RowTableFirst(g_activityRowTable, kind);
  g_listCount = RowTableCount(g_activityRowTable, kind);
  g_listLevel = level;
  g_candCount = 0;
  for (uint16_t i = 0; i < g_listCount && i < kMaxCandidates; ++i)
    AddCandidate(static_cast<uint16_t>(g_listBase + kActivityRowBytes * i), i,
                 static_cast<uint16_t>(kind), 0);
  // Compact in place, keeping row order.
  uint16_t kept = 0;
  // kept never runs ahead of i, so no unread entry is overwritten. Category and position need no
  // move, being the same for all candidates here.
  for (uint16_t i = 0; i < g_candCount; ++i) {
    if (Peek16(g_candRow[i] + 2 * 13) > level) continue;
    g_candRow[kept] = g_candRow[i];
    g_candIndex[kept] = g_candIndex[i];
    ++kept;
  }
  g_candCount = kept;
}

// Returns 0 on success and 1 for an index past the end, the reverse of FindItemByStateWord.
uint32_t GetActivityRow(uint32_t kind, uint32_t index, uint16_t* row) {
  if (index >= RowTableCount(g_activityRowTable, kind)) {
    if (row) *row = 0;
    return 1;
  }
  if (row)
    *row = static_cast<uint16_t>(RowTableFirst(g_activityRowTable, kind) +
                                 kActivityRowBytes * index);
  return 0;
}

// Compares the state word with the first word of each row in the category; the first match wins. A
// miss sets both outputs to 0, which is also a valid index, so the return value has to be tested.
uint32_t FindItemByStateWord(uint32_t i, uint32_t cat, uint16_t* index, uint16_t* row) {
  uint16_t id = GetStateWord(i);
  uint16_t n = RowTableCount(g_itemRowTable, cat);
  for (uint16_t k = 0; k < n; ++k) {
    uint16_t r = GetItemRow(cat, k);
    if (Peek16(r) == id) {
      if (index) *index = k;
      if (row) *row = r;
      return 1;
    }
  }
  if (index) *index = 0;
  if (row) *row = 0;
  return 0;
}

namespace {

// The stored count is capped, which bounds the loops over the list whatever the data says.
uint16_t CarriedCount(uint16_t list) {
  uint16_t n = Peek16(list + 2);
  return n > kMaxCarried ? static_cast<uint16_t>(kMaxCarried) : n;
}

}  // namespace

// Pairs of category and index start at list + 4, four bytes each: item 2 has its category at list
// + 12 and its index at list + 14. Rows stay 0 until ResolveCandidateRows.
void ListCarriedItems(uint16_t rec) {
  uint16_t list = RecWord(rec, kRecItems);
  g_candCount = 0;
  for (uint16_t k = 0; k < CarriedCount(list); ++k)
    AddCandidate(0, Peek16(list + 6 + 4 * k), Peek16(list + 4 + 4 * k), k);
}

// The position stored is the place in the whole carried list, not among the matches.
void ListCarriedItemsOfCategory(uint16_t rec, uint16_t cat) {
  uint16_t list = RecWord(rec, kRecItems);
  g_candCount = 0;
  for (uint16_t k = 0; k < CarriedCount(list); ++k)
    if (Peek16(list + 4 + 4 * k) == cat) AddCandidate(0, Peek16(list + 6 + 4 * k), cat, k);
}

// Looks rows up in the item table, so it fits lists whose categories are item categories, not
// those of ListActivityRows.
void ResolveCandidateRows() {
  for (uint16_t i = 0; i < g_candCount; ++i)
    g_candRow[i] = GetItemRow(g_candCategory[i], g_candIndex[i]);
}

// On a miss g_candFound keeps its earlier value, so read it only after a return of 1.
uint32_t FindCandidate(uint16_t cat, uint16_t index) {
  for (uint16_t i = 0; i < g_candCount; ++i) {
    if (g_candCategory[i] == cat && g_candIndex[i] == index) {
      g_candFound = g_candPosition[i];
      return 1;
    }
  }
  return 0;
}

// Word k of each row holds the area offset of the text to show. Menu place i matches candidate i,
// so a chosen place can index the candidate arrays.
void ScanCandidateList(uint32_t k) {
  MenuItemList& menu = GetMenuItemList();
  menu.SetCount(0);
  for (uint16_t i = 0; i < g_candCount && menu.Count() < kMenuPlaces; ++i)
    AddMenuItem(AreaText(Peek16(g_candRow[i] + 2 * k)));
}

// On a full menu the new text replaces the last one and the count stays.
void AddMenuItem(const char* text) {
  MenuItemList& menu = GetMenuItemList();
  uint16_t n = menu.Count();
  if (n >= kMenuPlaces) {
    menu.SetItem(kMenuPlaces - 1, text);
    return;
  }
  menu.SetItem(n, text);
  menu.SetCount(static_cast<uint16_t>(n + 1));
}

uint32_t IsEquipped(uint16_t rec, uint16_t cat, uint16_t index) {
  uint16_t equip = RecWord(rec, kRecEquip);
  for (uint32_t slot = 0; slot < 3; ++slot)
    if (Peek16(equip + 4 * slot) == cat && Peek16(equip + 4 * slot + 2) == index) return 1;
  return 0;
}

// An entry within the counted list matches itself, so two matches are needed for a return of 1.
// The outputs are written from one match on, even when the answer is 0.
uint32_t IsCarriedTwice(uint16_t rec, uint32_t position, uint16_t* cat, uint16_t* index) {
  uint16_t list = RecWord(rec, kRecItems);
  uint16_t c = Peek16(list + 4 + 4 * position), x = Peek16(list + 6 + 4 * position);
  uint32_t count = 0;
  for (uint16_t k = 0; k < CarriedCount(list); ++k)
    if (Peek16(list + 4 + 4 * k) == c && Peek16(list + 6 + 4 * k) == x) ++count;
  if (count >= 1) {
    if (cat) *cat = c;
    if (index) *index = x;
  }
  return count >= 2 ? 1 : 0;
}
