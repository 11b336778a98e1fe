// The two grids, drawn at compile time from a few shapes over scenery.
// Coordinates are cells (column, row); her feet stand on the view
// position + (6, 6).
//
// Tiles: 29 region 1, 1 region 2, 35 and 42 region 3, 5 and 6 roads of no
// region, 27, 28 and 33 crossings, 30 a path of no region; 12 a signpost,
// 52 a closed chest; 3, 4, 8 and 9 scenery (blocking).
//
// Grid 1: the start clearing in the south-west, roads north to the
// north-east, down to the passage into grid 2; the way back from grid 2
// arrives in the south-east corner, where the town gate is. A meadow in the
// west, glades in the north-east and the town's outskirts round the gate.
// Grid 2: from its arrival in the north-west down and east to the passage
// back, past a field and a clearing in the north, a heath and a meadow in
// the south. The counts below hold how much ground of each kind there is.
#include "scenes/training/adv_map_grids.h"

#include <cstddef>

namespace {

struct Shape {
  uint8_t tile;
  int x0, y0, x1, y1;  // a filled rectangle, both corners included
};

constexpr Shape kGrid1Shapes[] = {
    // Ground first: a meadow of region 2 in the west, two glades of region 3
    // in the north-east, the town's outskirts in the south-east.
    {1, 14, 34, 30, 56},
    {42, 50, 16, 64, 24},
    {42, 65, 16, 69, 17},
    {35, 85, 18, 104, 32},
    {6, 104, 76, 114, 85},
    {6, 95, 85, 103, 85},
    {5, 92, 88, 103, 96},
    {5, 105, 88, 114, 93},
    {5, 80, 88, 91, 96},
    {5, 80, 85, 91, 87},
    {5, 105, 94, 114, 96},
    // The start clearing and the road west to the first chest.
    {29, 66, 88, 76, 96},
    {29, 19, 94, 65, 94},
    {29, 20, 93, 30, 96},
    // North from the start, then the long road west and east.
    {29, 66, 70, 66, 87},
    {1, 66, 58, 66, 69},
    {1, 14, 58, 100, 58},
    {1, 14, 57, 20, 57},
    // Up the west road, with the spur to the third signpost.
    {1, 38, 16, 38, 57},
    {1, 36, 38, 37, 38},
    // The northern road, west to the second chest's spur.
    {1, 7, 15, 45, 15},
    {42, 46, 15, 111, 15},
    {1, 7, 16, 7, 19},
    {1, 8, 19, 8, 19},
    // Across to the east, and down to the passage.
    {1, 39, 33, 45, 33},
    {35, 46, 33, 110, 33},
    {35, 111, 16, 111, 72},
    {42, 112, 25, 113, 25},
    {42, 111, 73, 113, 73},
    // Crossings.
    {33, 37, 58, 39, 58},
    {27, 38, 32, 38, 34},
    {28, 37, 15, 39, 15},
    // The south-east corner: from the arrival out of grid 2 to the gate.
    {6, 104, 86, 114, 86},
    {5, 104, 87, 104, 94},
    {5, 104, 95, 107, 96},
    // Signposts (their number in the list) and chests, at their cells.
    {12, 74, 90, 74, 90},     // 1
    {12, 21, 57, 21, 57},     // 2
    {12, 36, 37, 36, 37},     // 3
    {12, 32, 14, 32, 14},     // 4
    {12, 81, 32, 81, 32},     // 5
    {12, 112, 84, 112, 84},   // 7
    {12, 106, 94, 106, 94},   // 8
    {12, 0, 0, 1, 1},         // a block in the corner her feet never reach
    {52, 25, 95, 25, 95},     // chest 1
    {52, 8, 18, 8, 18},       // chest 2
    {52, 113, 24, 113, 24},   // chest 3
};

constexpr Shape kGrid2Shapes[] = {
    // Ground first: region 3 over the north, a meadow of region 2 and a
    // heath of no region in the south, two small clearings.
    {42, 12, 10, 28, 30},
    {35, 33, 20, 56, 30},
    {35, 31, 25, 32, 27},
    {35, 31, 24, 31, 24},
    {30, 8, 67, 28, 83},
    {30, 8, 84, 25, 84},
    {1, 36, 70, 49, 89},
    {1, 35, 80, 35, 81},
    {5, 8, 41, 18, 44},
    {6, 31, 10, 37, 14},
    // From the arrival east and south, with the spur to the fourth chest.
    {42, 6, 8, 30, 8},
    {42, 6, 9, 6, 64},
    {42, 7, 18, 10, 18},
    // A loop through the north.
    {35, 30, 9, 30, 40},
    {35, 7, 40, 29, 40},
    // The long path east past the fifth chest, and south to the passage.
    {30, 6, 65, 50, 65},
    {1, 50, 66, 50, 94},
    {42, 50, 95, 54, 95},
    {42, 51, 94, 51, 94},
    {12, 51, 93, 51, 93},  // signpost 6
    {52, 10, 17, 10, 17},  // chest 4
    {52, 19, 64, 19, 64},  // chest 5
};

// Scenery in two tiles, so the view does not look like one flat colour;
// the shapes over it in their order.
template <uint32_t N, std::size_t S>
constexpr std::array<uint8_t, N> Draw(int width, uint8_t sceneryA, uint8_t sceneryB,
                                      const Shape (&shapes)[S]) {
  std::array<uint8_t, N> cells{};
  const int height = static_cast<int>(N) / width;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) cells[y * width + x] = (x * 7 + y * 13) % 5 ? sceneryA : sceneryB;
  for (const Shape& s : shapes)
    for (int y = s.y0; y <= s.y1; ++y)
      for (int x = s.x0; x <= s.x1; ++x) cells[y * width + x] = s.tile;
  return cells;
}

template <std::size_t N>
constexpr int CountTile(const std::array<uint8_t, N>& cells, uint8_t tile) {
  int n = 0;
  for (uint8_t v : cells) n += v == tile;
  return n;
}
template <std::size_t N>
constexpr int CountPassable(const std::array<uint8_t, N>& cells) {
  int n = 0;
  for (uint8_t v : cells) n += IsPassableTile(v);
  return n;
}

// Every cell a tile of the sheets, and no chest stored open.
template <std::size_t N>
constexpr bool TilesOnly(const std::array<uint8_t, N>& cells) {
  for (uint8_t v : cells)
    if (v > kTileLast || v == kTileOpenChest) return false;
  return true;
}

}  // namespace

constexpr std::array<uint8_t, kAdvGrid1Cells> kAdvGrid1 =
    Draw<kAdvGrid1Cells>(kAdvGrid1Width, 3, 4, kGrid1Shapes);
constexpr std::array<uint8_t, kAdvGrid2Cells> kAdvGrid2 =
    Draw<kAdvGrid2Cells>(kAdvGrid2Width, 8, 9, kGrid2Shapes);
static_assert(TilesOnly(kAdvGrid1) && TilesOnly(kAdvGrid2));
// How much ground of each kind the walk has, in grid 1 and grid 2.
static_assert(CountPassable(kAdvGrid1) == 1904 && CountPassable(kAdvGrid2) == 1584);
static_assert(CountTile(kAdvGrid1, 29) == 195 && CountTile(kAdvGrid2, 29) == 0);
static_assert(CountTile(kAdvGrid1, 1) == 582 && CountTile(kAdvGrid2, 1) == 311);
static_assert(CountTile(kAdvGrid1, 5) == 351 && CountTile(kAdvGrid2, 5) == 44);
static_assert(CountTile(kAdvGrid1, 6) == 129 && CountTile(kAdvGrid2, 6) == 35);
static_assert(CountTile(kAdvGrid1, 30) == 0 && CountTile(kAdvGrid2, 30) == 420);
