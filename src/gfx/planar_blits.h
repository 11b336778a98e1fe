// Planar blits, dissolves and the solid page.
#pragma once

#include <cstdint>

// Set by the solid-page routine: paint shows the backup page.
extern uint8_t g_showSolidPage;
void SetStoryLineMute(uint8_t mute);
