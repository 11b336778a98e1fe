// Placeholders for graphics functions not built yet.
#include "app/callees.h"

void ClearPlanes() {}
void ClearScreenBlack() {}
void ResetPlaneSetPointers() {}
void PointTextPlanes() {}
uint8_t g_itemPageLayoutMode = 0;
void SetItemPageLayoutMode(uint8_t mode) { g_itemPageLayoutMode = mode; }
uint8_t g_showSolidPage = 0;
