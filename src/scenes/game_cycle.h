// The game cycle.
#pragma once

#include <cstdint>

uint32_t RunGameCycle();
