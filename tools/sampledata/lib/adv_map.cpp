// Draws the adventure map's grids from the shapes of source/adv_map.inc.
#include "adv_map.h"

#include <iterator>

namespace sampledata {
namespace {

#include "../source/adv_map.inc"

template <size_t S, size_t O>
std::vector<uint8_t> Draw(int width, uint8_t sceneryA, uint8_t sceneryB, const Shape (&shapes)[S],
                          const Place (&objects)[O]) {
  std::vector<uint8_t> cells(static_cast<size_t>(width) * kAdvGridHeight);
  // Scenery in two tiles, so the view does not look like one flat colour.
  for (int y = 0; y < kAdvGridHeight; ++y)
    for (int x = 0; x < width; ++x) cells[y * width + x] = (x * 7 + y * 13) % 5 ? sceneryA : sceneryB;
  for (const Shape& s : shapes)
    for (int y = s.y0; y <= s.y1; ++y)
      for (int x = s.x0; x <= s.x1; ++x) cells[y * width + x] = s.tile;
  for (const Place& p : objects) cells[p.y * width + p.x] = p.tile;
  return cells;
}

}  // namespace

std::vector<uint8_t> AdvMapGrid(int grid) {
  if (grid == 1) return Draw(kAdvGrid1Width, 3, 4, kGrid1Shapes, kGrid1Objects);
  if (grid == 2) return Draw(kAdvGrid2Width, 8, 9, kGrid2Shapes, kGrid2Objects);
  return {};
}

}  // namespace sampledata
