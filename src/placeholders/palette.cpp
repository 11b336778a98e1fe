// Stands in until this area is built.
#include "gfx/palette.h"

void ApplyBasePalette() {}
void ApplyPaletteGroups(uint16_t) {}
