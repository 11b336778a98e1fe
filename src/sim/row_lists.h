// Row lists: the candidate rows that the pick lists of shop, jobs, lessons,
// equipment and battle are built from. One set of registers, overwritten by
// every list call.
#pragma once

#include <cstdint>

#include "sim/page_desc.h"
#include "sim/sinks.h"

constexpr uint16_t kMaxCandidates = 20;

// The page of the rows the list holds (title, fields, row size); null
// before the first list.
extern const ITEMPAGEDESC*& g_listDesc;
extern uint16_t& g_listBase;
extern uint16_t& g_listCount;
extern uint16_t& g_listRowIndex;
extern uint16_t& g_listRow;
extern uint16_t& g_listLevel;
extern uint16_t& g_candCount;
extern uint16_t (&g_candRow)[kMaxCandidates];
extern uint16_t (&g_candIndex)[kMaxCandidates];
extern uint16_t (&g_candCategory)[kMaxCandidates];
extern uint16_t (&g_candPosition)[kMaxCandidates];
extern uint16_t& g_candFound;

// Rows of a row table (item categories, activity kinds); an entry beyond
// the table gives no rows.
uint16_t RowTableFirst(uint16_t table, uint32_t entry);
uint16_t RowTableCount(uint16_t table, uint32_t entry);
// Item row `index` of category `cat` through `table` (0 when it has none).
uint16_t ItemRowAt(uint16_t table, uint32_t cat, uint32_t index);
uint16_t GetItemRow(uint32_t cat, uint32_t index);

void ListItemCategory(uint32_t cat);
void ListActivityRows(uint32_t kind, uint16_t level);
uint32_t GetActivityRow(uint32_t kind, uint32_t index, uint16_t* row);
uint32_t FindItemByStateWord(uint32_t i, uint32_t cat, uint16_t* index, uint16_t* row);
void ListCarriedItems(uint16_t rec);
void ListCarriedItemsOfCategory(uint16_t rec, uint16_t cat);
void ResolveCandidateRows();
uint32_t FindCandidate(uint16_t cat, uint16_t index);
void ScanCandidateList(uint32_t k);
void AddMenuItem(const char* text);
uint32_t IsEquipped(uint16_t rec, uint16_t cat, uint16_t index);
uint32_t IsCarriedTwice(uint16_t rec, uint32_t position, uint16_t* cat, uint16_t* index);
