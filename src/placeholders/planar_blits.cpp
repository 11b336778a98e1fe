// Stands in until this area is built.
#include "gfx/planar_blits.h"

uint8_t g_showSolidPage = 0;
void SetStoryLineMute(uint8_t) {}
