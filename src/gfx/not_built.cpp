// Placeholders until these routines are built.
#include "gfx/not_built.h"

void SetStoryLineMute(uint8_t) {}
