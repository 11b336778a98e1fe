// The adventure cell map of warrior training: two grids of tiles, the
// walk, signposts, chests and the passages between the grids.
#pragma once

#include <cstdint>

constexpr uint16_t kViewColumns = 12;
constexpr uint16_t kViewRows = 10;
constexpr uint16_t kViewCells = kViewColumns * kViewRows;
// AdvMapOperation.
enum : uint32_t {
  kMapSetUp = 1, kMapWalk = 2, kMapRedraw = 3, kMapOpenChest = 4, kMapCloseChest = 5,
};
// Object kinds in the high word of a walk's result.
constexpr uint32_t kMapSignpost = 6;
constexpr uint32_t kMapChest = 7;
// Cell codes in the high word of a walk's or a redraw's result: 1 to 3 the
// region she stands in, 4 nothing new, 5 the town gate.
constexpr uint32_t kCodeNothingNew = 4;
constexpr uint32_t kCodeTownGate = 5;

// dx, dy each -1, 0 or 1. Set-up and the chest operations give 1; a walk
// 0 in its first frame unless she faces an object, then (object kind << 16)
// | its number or (cell code << 16) | 1; a redraw (cell code << 16) | 1.
uint32_t AdvMapOperation(uint32_t operation, int16_t dx, int16_t dy);
// Copies the window last shown (120 tile bytes, 10 rows of 12) and gives
// the walk frame (0..7), also through frame.
uint16_t GetAdvMapView(uint8_t* view, uint16_t* frame);
