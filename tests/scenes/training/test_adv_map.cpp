// The adventure map's walk on the stored grids, drawn with tile and figure
// sheets whose every cell has a colour of its own: borders, walls, slides,
// passages and the gate; the objects she faces; chests opened, closed and
// closed again at the next set-up; what the window shows after each step.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gfx/picture_fixture.h"
#include "gfx/resident_sets.h"
#include "scenes/training/adv_map.h"
#include "scenes/training/adv_map_grids.h"
#include "scenes/training/adv_map_state.h"

namespace {

using qvtest::Numbered;
using qvtest::PictureFolder;
using sampledata::RgbImage;

// Tile n is (n, 100, 50); side cell n is (10 (n + 1), 50, 100).
RgbImage TileSheet() {
  RgbImage im(440, 280);
  for (uint32_t n = 1; n <= 65; ++n) {
    const uint32_t c = (n - 1) / 6, r = (n - 1) % 6;
    im.Fill(40 * c, 40 * r, 40 * c + 40, 40 * r + 40, static_cast<uint8_t>(n), 100, 50);
  }
  return im;
}
RgbImage SideSheet() {
  RgbImage im(160, 110);
  const uint32_t top[5] = {0, 27, 55, 82, 110};
  for (uint32_t n = 0; n < 16; ++n)
    im.Fill(40 * (n / 4), top[n % 4], 40 * (n / 4) + 40, top[n % 4 + 1], static_cast<uint8_t>(10 * (n + 1)), 50,
            100);
  return im;
}

struct Pos {
  uint16_t grid;
  int16_t x, y;
  bool operator==(const Pos&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Pos& p) {
  return o << "grid " << p.grid << " (" << p.x << ", " << p.y << ")";
}

class AdvMapWalk : public qvtest::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // A trip of an earlier test may still hold the archive's map pictures,
    // which the set-up would keep in place of these.
    MushaAll(0, 0, 0, 4, 0);
    folder_ = std::make_unique<PictureFolder>(
        Numbered({{199, TileSheet()}, {200, TileSheet()}, {201, SideSheet()}, {202, SideSheet()}}));
    ASSERT_EQ(AdvMapOperation(kMapSetUp, 0, 0), 1u);
  }
  void TearDown() override { MushaAll(0, 0, 0, 4, 0); }

  static void Place(Pos p, uint16_t facing = kFaceUp) {
    SelectAdvGrid(p.grid);
    g_advMap.x = p.x;
    g_advMap.y = p.y;
    g_advMap.facing = facing;
    RedrawAdvMapFull();
  }
  static Pos Here() { return {g_advMap.grid, g_advMap.x, g_advMap.y}; }
  // One walk step through both frames: the result of the second, or of the
  // first when she faces an object.
  static uint32_t Walk(int16_t dx, int16_t dy) {
    const uint32_t first = AdvMapOperation(kMapWalk, dx, dy);
    if (first) return first;
    return AdvMapOperation(kMapWalk, dx, dy);
  }
  static uint8_t& Cell(uint16_t grid, int x, int y) {
    SelectAdvGrid(grid);
    return g_advMap.cells[y * g_advMap.width + x];
  }
  // What the screen shows at window cell (c, r): the tile (near its top,
  // above the figure's upper half), and the side cells of the figure's two
  // halves.
  uint8_t TileShown(int c, int r) const {
    const auto p = At(kSurfBack, 32 + 40 * c + 20, 106 + 40 * r + 4);
    EXPECT_EQ(p[1], 100) << "not a tile at " << c << "," << r;
    return p[0];
  }
  int UpperHalfShown() const { return At(kSurfBack, 290, 330)[0] / 10 - 1; }
  int LowerHalfShown() const { return At(kSurfBack, 290, 350)[0] / 10 - 1; }
  // Every window cell but the figure's shows the grid's cell at the view.
  void ExpectWindowShowsView() const {
    uint8_t view[kViewCells];
    uint16_t frame = 99;
    EXPECT_EQ(GetAdvMapView(view, &frame), g_advMap.frame);
    EXPECT_EQ(frame, g_advMap.frame);
    for (int r = 0; r < kViewRows; ++r)
      for (int c = 0; c < kViewColumns; ++c) {
        const uint8_t cell = g_advMap.cells[(g_advMap.y + r) * g_advMap.width + g_advMap.x + c];
        ASSERT_EQ(view[r * kViewColumns + c], cell) << c << "," << r;
        if (c != 6 || r != 6) {
          ASSERT_EQ(TileShown(c, r), cell) << c << "," << r;
        }
      }
    EXPECT_EQ(UpperHalfShown(), 2 * g_advMap.frame);
    EXPECT_EQ(LowerHalfShown(), 2 * g_advMap.frame + 1);
  }

  std::unique_ptr<PictureFolder> folder_;
};

TEST_F(AdvMapWalk, StepsAtBordersWallsPassagesAndTheGate) {
  struct Case {
    const char* name;
    Pos from;
    int16_t dx, dy;
    Pos to;
    int16_t keptDx, keptDy;  // the direction registers afterwards
    uint32_t code;
  };
  const Case table[] = {
      {"start clearing, a free step", {1, 68, 89}, -1, 0, {1, 67, 89}, -1, 0, 1},
      {"wall above the clearing", {1, 68, 82}, 0, -1, {1, 68, 82}, 0, -1, 1},
      {"diagonal into a wall slides vertically first", {1, 60, 52}, 1, 1, {1, 60, 53}, 0, 1, 2},
      {"then horizontally", {1, 60, 52}, 1, -1, {1, 61, 52}, 1, 0, 2},
      {"grid 1's right border at column 108", {1, 108, 80}, 1, 0, {1, 108, 80}, 1, 0, 3},
      {"grid 2's left border, no step to -1", {2, 0, 2}, -1, 0, {2, 0, 2}, -1, 0, 3},
      {"passage into grid 2", {1, 106, 67}, 1, 0, {2, 0, 2}, 1, 0, 3},
      {"passage back into grid 1", {2, 47, 89}, 1, 0, {1, 108, 80}, 1, 0, 3},
      {"onto the town gate", {1, 99, 89}, 0, 1, {1, 99, 90}, 0, 1, kCodeTownGate},
      {"grid 1's bottom border at row 90", {1, 99, 90}, 0, 1, {1, 99, 90}, 0, 1, kCodeTownGate},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    Place(c.from);
    // The code a step onto a cell of no region repeats.
    g_advMap.lastCode = 3;
    ASSERT_EQ(AdvMapOperation(kMapWalk, c.dx, c.dy), 0u) << "the step waits for its second frame";
    EXPECT_EQ(AdvMapOperation(kMapWalk, c.dx, c.dy), c.code << 16 | 1);
    EXPECT_EQ(Here(), c.to);
    EXPECT_EQ(g_advMap.dx, c.keptDx);
    EXPECT_EQ(g_advMap.dy, c.keptDy);
    ExpectWindowShowsView();
  }
}

TEST_F(AdvMapWalk, SetUpStartsAtTheStartWithNoCodeLeftOver) {
  Place({1, 99, 89});
  ASSERT_EQ(Walk(0, 1), kCodeTownGate << 16 | 1);
  ASSERT_EQ(AdvMapOperation(kMapSetUp, 0, 0), 1u);
  EXPECT_EQ(Here(), (Pos{1, 68, 89}));
  EXPECT_EQ(g_advMap.frame, 1);
  ExpectWindowShowsView();
  // A first step onto a road of no region does not bring the gate back.
  Cell(1, 74, 94) = 6;
  EXPECT_EQ(Walk(0, -1), kCodeNothingNew << 16 | 1);
  // A redraw takes one more step the same way, into the start's region.
  EXPECT_EQ(AdvMapOperation(kMapRedraw, 0, 0), 1u << 16 | 1);
  EXPECT_EQ(Here(), (Pos{1, 68, 87}));
  ExpectWindowShowsView();
}

// The night's cross-fade draws the view the map shows, with her figure.
TEST_F(AdvMapWalk, CrossFadeDrawsTheShownView) {
  Walk(-1, 0);
  ASSERT_EQ(MushaAll(0, 0, 0, 5, 0), 1);
  MushaAll(0, 0, 0, 6, 0);
  for (int c = 0; c < kViewColumns; ++c) {
    const auto p = At(kSurfBackup, 32 + 40 * c + 20, 106 + 4);
    EXPECT_EQ(p[0], g_advMap.cells[g_advMap.y * g_advMap.width + g_advMap.x + c]) << c;
  }
  EXPECT_EQ(At(kSurfBackup, 290, 330)[0], 10 * (2 * g_advMap.frame + 1));
}

TEST_F(AdvMapWalk, TurningAgainstAWallRedrawsTheFigureWithoutMoving) {
  // Above her feet the clearing ends; on her left it goes on.
  Place({1, 68, 82});
  EXPECT_EQ(UpperHalfShown(), 2) << "set-up faces up in frame 1";
  Walk(-1, 0);
  Walk(0, -1);
  EXPECT_EQ(Here(), (Pos{1, 67, 82}));
  EXPECT_EQ(g_advMap.facing, kFaceUp);
  EXPECT_EQ(g_advMap.frame, 1);
  EXPECT_EQ(UpperHalfShown(), 2 * 1);
  EXPECT_EQ(LowerHalfShown(), 2 * 1 + 1);
  // Pushing on against the wall changes only the walk bit: nothing drawn.
  Walk(0, -1);
  EXPECT_EQ(g_advMap.frame, 0);
  EXPECT_EQ(UpperHalfShown(), 2 * 1);
  // Walking on alternates the walk bit with each step.
  Walk(0, 1);
  EXPECT_EQ(g_advMap.facing, kFaceDown);
  EXPECT_EQ(g_advMap.frame, 3);
  Walk(0, 1);
  EXPECT_EQ(g_advMap.frame, 2);
  EXPECT_EQ(Here(), (Pos{1, 67, 84}));
  ExpectWindowShowsView();
}

TEST_F(AdvMapWalk, FindsTheSignpostOrChestSheFaces) {
  struct Case {
    const char* name;
    Pos at;
    uint16_t facing;
    int16_t dx, dy;
    uint32_t found;
    uint16_t column, row;  // the object cell in the window
  };
  const Case table[] = {
      {"signpost 1 above", {1, 68, 85}, kFaceUp, 0, -1, kMapSignpost << 16 | 1, 6, 5},
      {"facing left, not up", {1, 68, 85}, kFaceLeft, 0, -1, 0, 0, 0},
      {"chest 1 above", {1, 19, 90}, kFaceUp, 0, -1, kMapChest << 16 | 1, 6, 5},
      {"chest 1 left of her feet", {1, 20, 89}, kFaceLeft, -1, 0, kMapChest << 16 | 1, 5, 6},
      {"chest 1 left, walking up-left", {1, 20, 89}, kFaceLeft, -1, -1, kMapChest << 16 | 1, 5, 6},
      {"signpost 6 in grid 2", {2, 45, 88}, kFaceUp, 0, -1, kMapSignpost << 16 | 6, 6, 5},
      {"signpost 6's place in grid 1", {1, 45, 88}, kFaceUp, 0, -1, 0, 0, 0},
      {"signpost 2's place in grid 2", {2, 15, 52}, kFaceUp, 0, -1, 0, 0, 0},
      {"chest 4 in grid 2", {2, 4, 12}, kFaceUp, 0, -1, kMapChest << 16 | 4, 6, 5},
      {"chest 5 below", {2, 13, 57}, kFaceDown, 0, 1, kMapChest << 16 | 5, 6, 7},
  };
  for (const Case& c : table) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(AdvMapOperation(kMapSetUp, 0, 0), 1u);
    Place(c.at, c.facing);
    g_advMap.objColumn = g_advMap.objRow = 0;
    EXPECT_EQ(AdvMapOperation(kMapWalk, c.dx, c.dy), c.found);
    EXPECT_EQ(g_advMap.objColumn, c.column);
    EXPECT_EQ(g_advMap.objRow, c.row);
    EXPECT_EQ(Here(), c.at) << "finding is no step";
  }
}

// A chest counts only in its own grid, and only while its cell holds a
// closed chest.
TEST_F(AdvMapWalk, ChestsCountInTheirOwnGridOnly) {
  Cell(1, 4 + 6, 11 + 6) = kTileClosedChest;
  Place({1, 4, 12});
  EXPECT_EQ(AdvMapOperation(kMapWalk, 0, -1), 0u) << "chest 4's place in grid 1";
  ASSERT_EQ(AdvMapOperation(kMapSetUp, 0, 0), 1u);
  Cell(2, 10, 17) = 5;
  Place({2, 4, 12});
  EXPECT_EQ(AdvMapOperation(kMapWalk, 0, -1), 0u) << "chest 4's cell not a closed chest";
}

TEST_F(AdvMapWalk, ChestOpenedClosedAndFoundAgainOnALaterApproach) {
  Place({1, 19, 90});
  ASSERT_EQ(Walk(0, -1), kMapChest << 16 | 1);
  EXPECT_EQ(AdvMapOperation(kMapOpenChest, 0, 0), 1u);
  EXPECT_EQ(Cell(1, 25, 95), kTileOpenChest);
  SelectAdvGrid(1);
  EXPECT_EQ(TileShown(6, 5), kTileOpenChest) << "a full redraw shows it open";
  // Not taken: closed again, and not found again from where she stands.
  EXPECT_EQ(AdvMapOperation(kMapCloseChest, 0, 0), 1u);
  EXPECT_EQ(Cell(1, 25, 95), kTileClosedChest);
  SelectAdvGrid(1);
  EXPECT_EQ(TileShown(6, 5), kTileClosedChest);
  EXPECT_EQ(Walk(0, -1), 1u << 16 | 1) << "the chest blocks; she stays";
  EXPECT_EQ(Here(), (Pos{1, 19, 90}));
  // A step away and back finds it again; opened, it is found no more.
  EXPECT_EQ(Walk(1, 0), 1u << 16 | 1);
  EXPECT_EQ(Walk(-1, 0), 1u << 16 | 1);
  EXPECT_EQ(Walk(0, -1), 1u << 16 | 1) << "turned up against the chest first";
  ASSERT_EQ(Here(), (Pos{1, 19, 90}));
  EXPECT_EQ(Walk(0, -1), kMapChest << 16 | 1);
  AdvMapOperation(kMapOpenChest, 0, 0);
  Walk(1, 0);
  Walk(-1, 0);
  Walk(0, -1);
  EXPECT_EQ(AdvMapOperation(kMapWalk, 0, -1), 0u);
}

TEST_F(AdvMapWalk, EveryChestClosedAfterTheNextSetUp) {
  const Pos chests[] = {{1, 19, 89}, {1, 2, 12}, {1, 107, 18}, {2, 4, 11}, {2, 13, 58}};
  for (const Pos& c : chests) Cell(c.grid, c.x + 6, c.y + 6) = kTileOpenChest;
  Place({2, 0, 2});
  ASSERT_EQ(AdvMapOperation(kMapSetUp, 0, 0), 1u);
  EXPECT_EQ(Here(), (Pos{1, 68, 89})) << "set-up starts again in grid 1";
  for (const Pos& c : chests) EXPECT_EQ(Cell(c.grid, c.x + 6, c.y + 6), kTileClosedChest) << c;
}

}  // namespace
