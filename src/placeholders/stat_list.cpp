// Placeholder until the stat list is built.
#include "ui/stat_list.h"

// Remembers the last row asked for and reports rows as empty, with nothing drawn.
uint16_t g_statRow = 0;

void OpenStatList(uint16_t, uint16_t, uint16_t) {}
void SetStatListPlace(uint16_t, uint16_t, uint16_t) {}
uint16_t GetStatListFirst() { return 0; }
void SetStatListFirst(uint16_t) {}
// Stores the row first, so it is kept even when both pointers are null.
void GetStatRow(uint16_t row, const char** text, uint16_t* value) {
  g_statRow = row;
  if (text) *text = "";
  if (value) *value = 0;
}
void DrawStatRow() {}
void RefreshStatRow() {}
void RefreshStatRowPlain() {}
void DrawStatRowInWindow() {}
