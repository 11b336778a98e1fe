// Selection menus.
#pragma once

#include <cstdint>

void ResetMenuPosition();
uint32_t SelectMenu(const char* items);
extern uint16_t g_menuResult;
