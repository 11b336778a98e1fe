// Placeholders for interface functions not built yet.
#include "app/callees.h"

uint16_t g_menuResult = 0xFFFF;
void ResetMenuPosition() {}
uint32_t SelectMenu(const char*) { g_menuResult = 0xFFFF; return 1; }
uint32_t RunEndingText(uint32_t) { return 1; }
uint32_t BuildMainScreen() { return 1; }
