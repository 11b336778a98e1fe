// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

extern uint16_t g_fmtNumber;
extern uint16_t g_fmtStyle;
void FormatNumber(char* buffer);
