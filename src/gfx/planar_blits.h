// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

void ShowSolidPage(uint8_t n);
