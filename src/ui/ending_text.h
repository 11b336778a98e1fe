// The ending-text player.
#pragma once

#include <cstdint>

uint32_t RunEndingText(uint32_t argument);
