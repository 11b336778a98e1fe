// The adventure cell map: the working grids, the scrolling window, the walk
// with its walls, passages and objects, and the figure.
#include "scenes/training/adv_map.h"

#include <algorithm>
#include <array>

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "scenes/training/adv_map_grids.h"
#include "scenes/training/adv_map_state.h"

namespace {

struct Run {
  ADVMAP advMap = {};
  // Working copies of the constant grids. Chests are opened and closed in these, and InitAdvMap
  // copies them afresh, so changes last for one trip.
  std::array<uint8_t, kAdvGrid1Cells> cells1 = {};
  std::array<uint8_t, kAdvGrid2Cells> cells2 = {};
  // The window just read, the window last shown and the cells to draw.
  std::array<uint8_t, kViewCells> readView = {}, shownView = {}, drawView = {};
};
RunHome<Run> g_run{RunLayer::kGameScenes};

struct Place {
  int16_t x, y;
};
// Places are the window's top left position, not her own cell. Her feet are 6 columns and 6 rows
// further on, so at the town gate (99, 90) she stands on cell (105, 96).
constexpr Place kStart{68, 89}, kTownGate{99, 90};
constexpr Place kToGrid2{107, 67}, kArrival2{0, 2}, kToGrid1{48, 89}, kArrival1{108, 80};
// Her feet and the figure's upper half in the window.
constexpr uint16_t kFeetColumn = 6, kFeetRow = 6;
constexpr uint16_t kUpperCell = (kFeetRow - 1) * kViewColumns + kFeetColumn;
constexpr uint16_t kFeetCell = kFeetRow * kViewColumns + kFeetColumn;

// Signposts and chests by the view position whose feet cell (+ (6, 6)) is
// the object's cell.
struct MapObject {
  uint16_t number;
  int16_t x, y;
};
constexpr MapObject kChests[] = {{1, 19, 89}, {2, 2, 12}, {3, 107, 18}, {4, 4, 11}, {5, 13, 58}};
constexpr MapObject kSignposts[] = {{1, 68, 84},  {2, 15, 51},  {3, 30, 31}, {4, 26, 8},
                                    {5, 75, 26},  {6, 45, 87},  {7, 106, 78}, {8, 100, 88}};

// Which numbers a grid's lookups may match.
bool SignpostCounts(uint16_t grid, uint16_t number) {
  // The grids share one coordinate range, so a position alone does not tell them apart. Signposts
  // 7 and 8 count in both grids, 6 only in grid 2 and 1 to 5 only in grid 1.
  return grid == 1 ? number != 6 : number >= 6 && number <= 8;
}
bool ChestCounts(uint16_t grid, uint16_t number) { return grid == 1 ? number <= 3 : number >= 4; }

bool Passable(uint8_t v) { return IsPassableTile(v); }

// The cell at a grid position; outside the grid a wall.
uint8_t CellAt(int32_t column, int32_t row) {
  const ADVMAP& m = g_advMap;
  if (!m.cells || column < 0 || row < 0 || column >= m.width || row >= m.height) return 0;
  return m.cells[row * m.width + column];
}
void SetCell(int32_t column, int32_t row, uint8_t v) {
  ADVMAP& m = g_advMap;
  if (!m.cells || column < 0 || row < 0 || column >= m.width || row >= m.height) return;
  m.cells[row * m.width + column] = v;
}
uint8_t Feet() { return CellAt(g_advMap.x + kFeetColumn, g_advMap.y + kFeetRow); }

// Each direction owns a pair of frames, an even one and the odd one after it. The low bit
// alternates while walking, and frame >> 1 identifies the direction.
uint16_t FacingBase(uint16_t facing) {
  switch (facing) {
    case kFaceUp: return 0;
    case kFaceDown: return 2;
    case kFaceLeft: return 4;
    default: return 6;
  }
}

// Tiles, then the figure's halves over the two cells she covers; the halves
// stand 12 pixels above the tile grid.
void DrawViewCells() {
  ADVMAP& m = g_advMap;
  for (uint16_t r = 0; r < kViewRows; ++r)
    for (uint16_t c = 0; c < kViewColumns; ++c) {
      const uint16_t i = r * kViewColumns + c;
      const uint16_t x = 32 * c + 3, y = 32 * r + 40;
      // 0 marks a cell that needs no drawing. The tile goes down before the figure's half, which
      // would otherwise be covered. For column 6, row 5 the tile lies at (195, 200) and the upper
      // half at (195, 188).
      if (g_run.drawView[i]) LoadPicKind(x, y, g_run.drawView[i], 0, 95);
      if (i == kUpperCell) LoadPicKind(x, y - 12, 2 * m.frame, 0, 94);
      if (i == kFeetCell) LoadPicKind(x, y - 12, 2 * m.frame + 1, 0, 94);
    }
  m.drawnFrame = m.frame;
}

// One try of a step: each axis moves only within its bounds; the try holds
// when the cell under her feet there is passable.
bool TryStep(int16_t dx, int16_t dy) {
  ADVMAP& m = g_advMap;
  const int16_t nx = m.x + dx, ny = m.y + dy;
  // An axis that would leave its bounds keeps its old value while the other may still move, so a
  // diagonal step along the map's edge becomes a straight one.
  const int16_t x = nx >= 0 && nx <= m.maxX ? nx : m.x;
  const int16_t y = ny >= 0 && ny <= m.maxY ? ny : m.y;
  if (!Passable(CellAt(x + kFeetColumn, y + kFeetRow))) return false;
  m.x = x;
  m.y = y;
  return true;
}

// Repeating the last direction flips between the two frames of its pair. A new direction sets the
// facing, with sideways winning over up or down on a diagonal, and starts on the odd frame: 1 up,
// 3 down, 5 left, 7 right.
void UpdateFigure() {
  ADVMAP& m = g_advMap;
  if (m.dx == m.figureDx && m.dy == m.figureDy) {
    if (m.dx || m.dy) m.frame ^= 1;
    return;
  }
  m.figureDx = m.dx;
  m.figureDy = m.dy;
  if (m.dx < 0) m.facing = kFaceLeft;
  else if (m.dx > 0) m.facing = kFaceRight;
  else if (m.dy > 0) m.facing = kFaceDown;
  else if (m.dy < 0) m.facing = kFaceUp;
  m.frame = FacingBase(m.facing) ^ 1;
}

// Works only on the exact passage position. Each arrival place differs from the passage leading
// back, so she is not sent back at once.
void TakePassage() {
  ADVMAP& m = g_advMap;
  Place to{};
  if (m.grid == 1 && m.x == kToGrid2.x && m.y == kToGrid2.y) {
    SelectAdvGrid(2);
    to = kArrival2;
  } else if (m.grid == 2 && m.x == kToGrid1.x && m.y == kToGrid1.y) {
    SelectAdvGrid(1);
    to = kArrival1;
  } else {
    return;
  }
  m.x = to.x;
  m.y = to.y;
}

// One step takes two calls. The first stores the direction and looks for an object; if one is
// found, its code is returned and no step begins. The second moves in the stored direction,
// ignoring its own arguments, and returns the cell code in the high half with 1 in the low half.
uint32_t WalkStep(int16_t dx, int16_t dy) {
  ADVMAP& m = g_advMap;
  if (m.walkFrame == 0) {
    m.dx = std::clamp<int16_t>(dx, -1, 1);
    m.dy = std::clamp<int16_t>(dy, -1, 1);
    if (const uint32_t found = FindFacingObject()) return found;
    m.walkFrame = 1;
    return 0;
  }
  m.walkFrame = 0;
  StepAdvMap();
  return uint32_t{GetCellCode()} << 16 | 1;
}

// The cell of the object last found becomes tile.
void SetFacingCell(uint8_t tile) {
  const ADVMAP& m = g_advMap;
  // objColumn and objRow are relative to the window, so this must run before the window moves away
  // from where FindFacingObject found the object.
  SetCell(m.x + m.objColumn, m.y + m.objRow, tile);
  RedrawAdvMapFull();
}

}  // namespace

ADVMAP& g_advMap = g_run.advMap;

// Any number other than 2 selects grid 1. The position is left alone, so callers must set x and y
// to fit the new grid. The limits keep the whole window inside it.
void SelectAdvGrid(uint16_t grid) {
  ADVMAP& m = g_advMap;
  m.grid = grid == 2 ? 2 : 1;
  m.cells = m.grid == 1 ? g_run.cells1.data() : g_run.cells2.data();
  m.width = m.grid == 1 ? kAdvGrid1Width : kAdvGrid2Width;
  m.height = kAdvGridHeight;
  m.maxX = static_cast<int16_t>(m.width - kViewColumns);
  m.maxY = static_cast<int16_t>(m.height - kViewRows);
}

void InitAdvMap() {
  g_run.cells1 = kAdvGrid1;
  g_run.cells2 = kAdvGrid2;
  LoadPicKind(0, 0, 0, 0, 92);
  ADVMAP& m = g_advMap;
  m.x = kStart.x;
  m.y = kStart.y;
  g_run.shownView.fill(0);
  SelectAdvGrid(1);
  m.frame = 1;
  // A trip starts standing still, facing up (frame 1), with no object test
  // made and no code from an earlier trip.
  m.facing = kFaceUp;
  m.figureDx = m.figureDy = 0;
  m.dx = m.dy = 0;
  m.testFacing = 0;
  m.objColumn = kFeetColumn;
  m.objRow = kFeetRow - 1;
  m.lastCode = kCodeNothingNew;
  m.walkFrame = 0;
  g_advMapViewSink = GetAdvMapView;
}

void RedrawAdvMapView() {
  const ADVMAP& m = g_advMap;
  for (uint16_t r = 0; r < kViewRows; ++r)
    for (uint16_t c = 0; c < kViewColumns; ++c)
      g_run.readView[r * kViewColumns + c] = CellAt(m.x + c, m.y + r);
  for (uint16_t i = 0; i < kViewCells; ++i)
    g_run.drawView[i] = g_run.readView[i] == g_run.shownView[i] ? 0 : g_run.readView[i];
  // The figure was painted over these two cells, so their tiles are drawn again even when
  // unchanged, to wipe the old frame.
  g_run.drawView[kUpperCell] = g_run.readView[kUpperCell];
  g_run.drawView[kFeetCell] = g_run.readView[kFeetCell];
  g_run.shownView = g_run.readView;
  DrawViewCells();
}

void RedrawAdvMapFull() {
  // With the remembered window zeroed, every nonzero cell differs from it and is drawn again.
  g_run.shownView.fill(0);
  RedrawAdvMapView();
}

uint32_t FindFacingObject() {
  ADVMAP& m = g_advMap;
  if (!m.dx && !m.dy) return 0;
  // An object is reported once per position and facing. Without this test WalkStep would find the
  // same signpost on each try and never get to the step.
  if (m.x == m.testX && m.y == m.testY && m.facing == m.testFacing) return 0;
  m.testX = m.x;
  m.testY = m.y;
  m.testFacing = m.facing;
  struct Candidate {
    int16_t x, y;
    uint16_t column, row;
  };
  // x and y are the view position that would put her feet on the tested cell; column and row are
  // that cell in the present window. At (68, 85) facing up, the candidate is (68, 84), signpost 1,
  // at column 6, row 5. Sideways there are two, beside her upper half and beside her feet.
  Candidate candidates[2];
  int n = 0;
  if (m.facing == kFaceUp && m.dy == -1) {
    candidates[n++] = {m.x, static_cast<int16_t>(m.y - 1), 6, 5};
  } else if (m.facing == kFaceDown && m.dy == 1) {
    candidates[n++] = {m.x, static_cast<int16_t>(m.y + 1), 6, 7};
  } else if (m.facing == kFaceLeft && m.dx == -1) {
    candidates[n++] = {static_cast<int16_t>(m.x - 1), static_cast<int16_t>(m.y - 1), 5, 5};
    candidates[n++] = {static_cast<int16_t>(m.x - 1), m.y, 5, 6};
  } else if (m.facing == kFaceRight && m.dx == 1) {
    candidates[n++] = {static_cast<int16_t>(m.x + 1), static_cast<int16_t>(m.y - 1), 7, 5};
    candidates[n++] = {static_cast<int16_t>(m.x + 1), m.y, 7, 6};
  }
  for (int i = 0; i < n; ++i) {
    const Candidate& c = candidates[i];
    for (const MapObject& s : kSignposts)
      if (s.x == c.x && s.y == c.y && SignpostCounts(m.grid, s.number)) {
        m.objColumn = c.column;
        m.objRow = c.row;
        return kMapSignpost << 16 | s.number;
      }
    // A chest also needs the closed tile, so one that has been opened is no longer found.
    if (CellAt(c.x + kFeetColumn, c.y + kFeetRow) != kTileClosedChest) continue;
    for (const MapObject& t : kChests)
      if (t.x == c.x && t.y == c.y && ChestCounts(m.grid, t.number)) {
        m.objColumn = c.column;
        m.objRow = c.row;
        return kMapChest << 16 | t.number;
      }
  }
  return 0;
}

// Tries the full step, then the vertical part, then the horizontal part, so she slides along
// walls. With (1, -1) blocked, (0, -1) is tried next and then (1, 0). The blocked axis is zeroed
// so that UpdateFigure turns her the way she really went.
void StepAdvMap() {
  ADVMAP& m = g_advMap;
  if (!m.dx && !m.dy) return;
  bool moved = TryStep(m.dx, m.dy);
  if (!moved && m.dy) {
    moved = TryStep(0, m.dy);
    if (moved) m.dx = 0;
  }
  if (!moved && m.dx) {
    moved = TryStep(m.dx, 0);
    if (moved) m.dy = 0;
  }
  const uint16_t facing = m.facing;
  UpdateFigure();
  if (moved) {
    // Comes before the redraw, so a passage shows the new grid straight away.
    TakePassage();
    RedrawAdvMapView();
  } else if (m.facing != facing) {
    RedrawAdvMapView();
  } else if ((m.frame >> 1) != (m.drawnFrame >> 1)) {
    DrawViewCells();
  }
}

// The code is sticky: tiles not listed keep the last one, so it carries on across ordinary ground
// until another listed tile or the gate changes it. Tile 5 resets it.
uint16_t GetCellCode() {
  ADVMAP& m = g_advMap;
  if (m.x == kTownGate.x && m.y == kTownGate.y) {
    m.lastCode = kCodeTownGate;
    return m.lastCode;
  }
  switch (Feet()) {
    case 29: m.lastCode = 1; break;
    case 1: m.lastCode = 2; break;
    case 35: case 42: m.lastCode = 3; break;
    case 5: m.lastCode = kCodeNothingNew; break;
    default: break;
  }
  return m.lastCode;
}

uint32_t AdvMapOperation(uint32_t operation, int16_t dx, int16_t dy) {
  switch (operation) {
    case kMapSetUp:
      InitAdvMap();
      RedrawAdvMapView();
      return 1;
    case kMapWalk:
      return WalkStep(dx, dy);
    case kMapRedraw:
      RedrawAdvMapFull();
      // Uses the direction stored by the last walk, not the arguments; with none stored, nothing
      // moves.
      StepAdvMap();
      return uint32_t{GetCellCode()} << 16 | 1;
    case kMapOpenChest:
      SetFacingCell(kTileOpenChest);
      return 1;
    case kMapCloseChest:
      SetFacingCell(kTileClosedChest);
      return 1;
    default:
      return 0;
  }
}

// Either pointer may be null. A view buffer must hold kViewCells bytes.
uint16_t GetAdvMapView(uint8_t* view, uint16_t* frame) {
  if (view) std::copy(g_run.shownView.begin(), g_run.shownView.end(), view);
  if (frame) *frame = g_advMap.frame;
  return g_advMap.frame;
}
