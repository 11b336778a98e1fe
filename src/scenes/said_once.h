// The once-per-period marks in g_saidOnce: five places of (key, grown
// flag, used).
#pragma once

#include <cstdint>

// True the first time in the period for (key, grown), which then takes the
// first free place (a full table marks nothing and still says it); false
// when already marked.
bool MarkSaidOnce(uint16_t key, uint16_t grown);
