// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

void ApplyPaletteGroups(uint16_t n);
