// Interim: declarations owned by another area.
#include "gfx/planar_blits.h"

void ShowSolidPage(uint8_t) {}
