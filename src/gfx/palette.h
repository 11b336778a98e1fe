// The palette and the palette morph.
#pragma once

#include <cstdint>

void ApplyBasePalette();
