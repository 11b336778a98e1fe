// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

uint32_t SelectMenu(const char* items);
extern uint16_t g_menuResult;
