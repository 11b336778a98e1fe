// The blinking cue of the click-or-Enter wait.
#pragma once

#include <cstdint>

// 0 while waiting, 1 once a button is held or Enter is down.
uint32_t BlinkCueStep(int32_t column, int32_t row);
