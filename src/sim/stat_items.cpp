// Buying, carrying, equipping and the effects of items.
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"

namespace {

uint16_t CarriedList(uint16_t rec) { return RecWord(rec, kRecItems); }
uint16_t Carried(uint16_t rec) { return Peek16(CarriedList(rec) + 2); }

void Append(uint16_t rec, uint16_t cat, uint16_t index) {
  uint16_t list = CarriedList(rec);
  uint16_t n = Carried(rec);
  Poke16(list + 4 + 4 * n, cat);
  Poke16(list + 6 + 4 * n, index);
  Poke16(list + 2, static_cast<uint16_t>(n + 1));
}

// Walks the item's pairs over the working copy; false when the first pair
// names no row (the item then changes nothing).
template <typename Change>
bool WalkItemPairs(Change change) {
  ClearChangeList();
  for (uint32_t pair = 0; pair < 3; ++pair) {
    if (FindStatRow(g_workItem[2 + 2 * pair]) != 0) return pair > 0;
    uint16_t amount = g_workItem[3 + 2 * pair];
    for (uint32_t w = 1; w <= 2; ++w)
      g_workStats[g_foundRowIndex][w] = change(g_workStats[g_foundRowIndex][w], amount);
    AddChange(g_foundRowIndex);
  }
  return true;
}

}  // namespace

uint32_t BuyItem(uint16_t rec, uint16_t item, uint16_t cat, uint16_t index) {
  if (Carried(rec) >= kMaxCarried) return 2;
  uint16_t params = RecWord(rec, kRecParamRows);
  uint16_t price = Peek16(item + 2);
  if (price > ParamValue(params, kParamMoney)) return 1;
  PayFee(params, price);
  Append(rec, cat, index);
  return 0;
}

uint32_t AddInventoryItem(uint16_t rec, uint16_t cat, uint16_t index) {
  if (Carried(rec) >= kMaxCarried) return 2;
  Append(rec, cat, index);
  return 0;
}

void RemoveInventoryItem(uint16_t rec, uint32_t position) {
  uint16_t list = CarriedList(rec);
  uint16_t n = Carried(rec);
  if (n == 0) return;
  if (n > kMaxCarried) n = kMaxCarried;
  if (position >= n) return;  // no such pair: lowering the count would drop the last one
  for (uint32_t k = position; k + 1 < n; ++k) {
    Poke16(list + 4 + 4 * k, Peek16(list + 8 + 4 * k));
    Poke16(list + 6 + 4 * k, Peek16(list + 10 + 4 * k));
  }
  Poke16(list + 2, static_cast<uint16_t>(n - 1));
}

uint16_t GetSellPrice(uint16_t item) { return Peek16(item + 2) / 2; }

void ApplyItemEffect(uint16_t rec, uint16_t rows, uint16_t params, uint16_t item) {
  g_enginePerson = rec;
  g_engineStatRows = rows;
  g_engineParamRows = params;
  LoadWorkStats(rows);
  LoadWorkItem(item);
  bool any = WalkItemPairs([](uint16_t v, uint16_t amount) { return static_cast<uint16_t>(v + amount); });
  if (!any) return;
  NormalizeStatRows();
  StoreWorkStats(rows);
  ChangeHp(rec, 0);
  ChangeMp(rec, 0);
  ShowStatChanges();
}

void RemoveItemEffect(uint16_t rows, uint16_t params, uint16_t item) {
  g_engineStatRows = rows;
  g_engineParamRows = params;
  LoadWorkStats(rows);
  LoadWorkItem(item);
  bool any = WalkItemPairs(
      [](uint16_t v, uint16_t amount) { return SubtractClamped(v, static_cast<int16_t>(amount)); });
  if (!any) return;
  NormalizeStatRows();
  StoreWorkStats(rows);
  ShowStatChanges();
}

uint32_t EquipItem(uint16_t rec, uint32_t slot, uint16_t index, uint16_t item, uint16_t rows,
                   uint16_t params) {
  if (slot > 2) return 1;
  uint16_t pair = static_cast<uint16_t>(RecWord(rec, kRecEquip) + 4 * slot);
  if (Peek16(pair) != kEmptySlot) return 1;
  Poke16(pair, static_cast<uint16_t>(slot));
  Poke16(pair + 2, index);
  ApplyItemEffect(rec, rows, params, item);
  return 0;
}

uint32_t UnequipItem(uint16_t rec, uint32_t slot, uint16_t table, uint16_t style, uint16_t rows,
                     uint16_t params) {
  uint32_t result = 1;
  uint16_t pair = static_cast<uint16_t>(RecWord(rec, kRecEquip) + 4 * slot);
  if (slot <= 2 && Peek16(pair) != kEmptySlot) {
    uint16_t cat = Peek16(pair), index = Peek16(pair + 2);
    Poke16(pair, kEmptySlot);
    Poke16(pair + 2, kEmptySlot);
    g_changeStyle = style;
    RemoveItemEffect(rows, params, ItemRowAt(table, cat, index));
    result = 0;
  }
  g_changeStyle = 0;
  return result;
}

uint32_t GetEquippedItem(uint16_t rec, uint32_t slot, uint16_t table, uint16_t* item) {
  uint16_t pair = static_cast<uint16_t>(RecWord(rec, kRecEquip) + 4 * slot);
  if (slot > 2 || Peek16(pair) == kEmptySlot) {
    if (item) *item = 0;
    return 1;
  }
  if (item) *item = ItemRowAt(table, Peek16(pair), Peek16(pair + 2));
  return 0;
}
