// Placeholder until the panel layouts are built; the table is final.
#include "ui/layouts.h"

namespace {
// Supplies the panel layout table, with N as a short form of kLayoutNone for its rows, and layout
// calls that draw nothing.
constexpr uint16_t N = kLayoutNone;
}

const PANELLAYOUT g_panelLayouts[kLayoutCount] = {
    {0, 31, 34, 6, 2, 18, 0, 24, 13},  {49, 31, 5, 1, 0, 0, 0, 0, 15},
    {49, 52, 1, 1, 0, 1, 22, 17, 16},  {49, 52, 1, 1, 0, N, 0, N, N},
    {49, N, N, 1, 0, N, 50, 38, 5},    {49, 52, 1, 1, 0, N, 50, 11, 2},
    {49, 52, 34, 1, 52, N, 50, 44, 2}, {49, N, N, N, 0, N, 0, 20, 14},
    {49, 1, 1, 1, 0, 10, 49, 10, 18},  {49, N, N, 1, 0, N, 0, 42, 3},
    {49, N, N, 1, 0, N, 50, 39, 1},
};

// Hands back the number it was given, so the caller gets its own layout value as the result.
uint32_t OpenLayout(uint32_t layout, uint16_t) { return layout; }
void RestoreLayout(uint32_t) {}
void OpenEquipLayout() {}
