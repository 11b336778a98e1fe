// The blinking icon under a waiting message.
#pragma once

#include <cstdint>

// 0 place, 1 draw, 2 erase, 3 load, 4 free. Returns 0 when loading fails.
uint32_t WaitIconAll(int32_t column, int32_t row, uint32_t mode);
bool WaitIconLoaded();
