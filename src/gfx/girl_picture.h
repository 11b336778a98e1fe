// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

uint8_t IsGirlGrown();
