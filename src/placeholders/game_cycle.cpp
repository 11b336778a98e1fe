// Stands in until this area is built.
#include "scenes/game_cycle.h"

uint32_t RunGameCycle() { return 0; }
