// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

void SelectCelBank(uint16_t bank);
void ClearCelList();
uint32_t CaptureCel(int16_t x, int16_t y, uint16_t width, uint16_t height);
uint32_t RestoreCel(int32_t n);
