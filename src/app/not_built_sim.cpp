// Placeholders for simulation functions not built yet.
#include "app/callees.h"

uint32_t RunTitle() { return 0; }
uint32_t RunPrologue() { return 1; }
uint32_t RunGameCycle() { return 0; }
