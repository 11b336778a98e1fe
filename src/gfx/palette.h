// The palette and the palette morph.
#pragma once

#include <cstdint>

void ApplyBasePalette();
void ApplyPaletteGroups(uint16_t n);
