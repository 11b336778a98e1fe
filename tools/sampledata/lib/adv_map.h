// The adventure map's two cell grids (one byte a cell, row by row): our own
// map that keeps the places, codes and passable tiles the walking logic
// relies on. Grid 1 is 120 x 100 cells, grid 2 60 x 100.
#pragma once

#include <cstdint>
#include <vector>

namespace sampledata {

constexpr int kAdvGrid1Width = 120;
constexpr int kAdvGrid2Width = 60;
constexpr int kAdvGridHeight = 100;

// Grid 1 or 2; any other number gives an empty grid.
std::vector<uint8_t> AdvMapGrid(int grid);

}  // namespace sampledata
