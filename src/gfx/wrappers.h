// Picture wrappers.
#pragma once

#include <cstdint>

// Stores the item-page layout mode (0 items, 1 lesson fees, 2 jobs).
void SetItemPageLayoutMode(uint8_t mode);
