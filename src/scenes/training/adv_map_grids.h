// The adventure map's two stored cell grids (one byte a cell, row by row),
// our own map: it keeps the places, codes and passable tiles the walk relies
// on. The map copies them into working grids at every set-up.
#pragma once

#include <array>
#include <cstdint>

constexpr uint16_t kAdvGrid1Width = 120;
constexpr uint16_t kAdvGrid2Width = 60;
constexpr uint16_t kAdvGridHeight = 100;
constexpr uint32_t kAdvGrid1Cells = uint32_t{kAdvGrid1Width} * kAdvGridHeight;
constexpr uint32_t kAdvGrid2Cells = uint32_t{kAdvGrid2Width} * kAdvGridHeight;

// Tiles the walk gives a meaning.
constexpr uint8_t kTileClosedChest = 52;
constexpr uint8_t kTileOpenChest = 53;
// The highest tile the tile sheets hold.
constexpr uint8_t kTileLast = 65;

// The tiles she can stand on; every other value blocks.
constexpr bool IsPassableTile(uint8_t v) {
  switch (v) {
    case 1: case 5: case 6: case 27: case 28: case 29: case 30: case 33: case 35: case 36: case 42:
      return true;
    default:
      return false;
  }
}

extern const std::array<uint8_t, kAdvGrid1Cells> kAdvGrid1;
extern const std::array<uint8_t, kAdvGrid2Cells> kAdvGrid2;
