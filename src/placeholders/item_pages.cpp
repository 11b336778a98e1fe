// Placeholder until the item pages and table cells are built.
#include "ui/item_pages.h"

void ResetItemPanel() {}
void SelectItemPage(uint16_t) {}
uint32_t OpenItemRow(uint16_t, uint16_t) { return 2; }
void SelectJobPage(uint16_t) {}
uint32_t OpenJobRow(uint16_t, uint16_t) { return 2; }
void DrawStatPanels() {}
void DrawItemIconAt(uint16_t, uint16_t, uint16_t) {}
void SetTableLayout(const TABLERECT*, const TABLECOLUMN*) {}
void ShowTableFrame() {}
void DrawTableCell(uint16_t, char, uint16_t) {}
void DrawTableCell(uint16_t, char, const char*) {}
