// Stands in until this area is built.
#include "scenes/prologue.h"

uint32_t RunPrologue() { return 1; }
