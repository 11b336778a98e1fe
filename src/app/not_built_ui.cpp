// Placeholders for interface functions not built yet.
#include "app/callees.h"

uint32_t RunEndingText(uint32_t) { return 1; }
uint32_t BuildMainScreen() { return 1; }
