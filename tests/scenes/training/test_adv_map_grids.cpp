// The adventure map's grids keep the rules the walk relies on: the fixed
// places stand on their tiles, every object has a cell to face it from, and
// the walk reaches every chest and signpost and, through both passages, the
// gate.
#include <gtest/gtest.h>

#include <array>
#include <queue>
#include <set>
#include <tuple>
#include <vector>

#include "scenes/training/adv_map_grids.h"

namespace {

struct View {
  int grid, x, y;
  auto operator<=>(const View&) const = default;
};

const std::set<int> kPassable = {1, 5, 6, 27, 28, 29, 30, 33, 35, 36, 42};
constexpr int kSignpost = 12, kClosedChest = 52;

struct Object {
  int number, tile;
  View at;  // the view position the walk matches
};
const Object kObjects[] = {
    {1, kClosedChest, {1, 19, 89}}, {2, kClosedChest, {1, 2, 12}}, {3, kClosedChest, {1, 107, 18}},
    {4, kClosedChest, {2, 4, 11}},  {5, kClosedChest, {2, 13, 58}},
    {1, kSignpost, {1, 68, 84}},    {2, kSignpost, {1, 15, 51}},   {3, kSignpost, {1, 30, 31}},
    {4, kSignpost, {1, 26, 8}},     {5, kSignpost, {1, 75, 26}},   {7, kSignpost, {1, 106, 78}},
    {8, kSignpost, {1, 100, 88}},   {6, kSignpost, {2, 45, 87}},
};
const View kStart{1, 68, 89}, kGate{1, 99, 90};
const View kToGrid2{1, 107, 67}, kArrival2{2, 0, 2}, kToGrid1{2, 48, 89}, kArrival1{1, 108, 80};

class AdvMapGrids : public ::testing::Test {
 protected:
  std::array<std::vector<uint8_t>, 3> grids_{
      {{}, {kAdvGrid1.begin(), kAdvGrid1.end()}, {kAdvGrid2.begin(), kAdvGrid2.end()}}};
  static int Width(int grid) { return grid == 1 ? kAdvGrid1Width : kAdvGrid2Width; }
  int Cell(int grid, int x, int y) const { return grids_[grid][y * Width(grid) + x]; }
  int Feet(const View& v) const { return Cell(v.grid, v.x + 6, v.y + 6); }
  static bool InBounds(const View& v) {
    return v.x >= 0 && v.y >= 0 && v.x <= Width(v.grid) - 12 && v.y <= kAdvGridHeight - 10;
  }

  // Every view position the walk reaches from `from` by single steps, the
  // passages taken as the walk takes them (or not at all).
  std::set<View> Reach(View from, bool passages) const {
    std::set<View> seen{from};
    std::queue<View> todo;
    todo.push(from);
    while (!todo.empty()) {
      View v = todo.front();
      todo.pop();
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        View n{v.grid, v.x + dx, v.y + dy};
        if (!InBounds(n) || !kPassable.count(Feet(n))) continue;
        if (passages && n == kToGrid2) n = kArrival2;
        if (passages && n == kToGrid1) n = kArrival1;
        if (seen.insert(n).second) todo.push(n);
      }
    }
    return seen;
  }
};

TEST_F(AdvMapGrids, GridsHoldTilesOfTheTileSetOnly) {
  ASSERT_EQ(grids_[1].size(), 120u * 100u);
  ASSERT_EQ(grids_[2].size(), 60u * 100u);
  for (int g : {1, 2})
    for (uint8_t v : grids_[g]) {
      ASSERT_LE(v, 65) << g;
      ASSERT_NE(v, 53) << "an open chest in the stored grid " << g;
    }
}

// How much ground of each kind there is to walk on: all of it, each region
// and each road of no region.
TEST_F(AdvMapGrids, GroundOfEachKindInBothGrids) {
  struct Row {
    const char* what;
    std::set<int> tiles;
    int grid1, grid2;
  };
  const Row table[] = {
      {"passable", kPassable, 1904, 1584}, {"region 1", {29}, 195, 0},
      {"region 2", {1}, 582, 311},         {"road 5", {5}, 351, 44},
      {"road 6", {6}, 129, 35},            {"path 30", {30}, 0, 420},
  };
  for (const Row& r : table) {
    int count[3] = {};
    for (int g : {1, 2})
      for (uint8_t v : grids_[g]) count[g] += r.tiles.count(v) ? 1 : 0;
    EXPECT_EQ(count[1], r.grid1) << r.what;
    EXPECT_EQ(count[2], r.grid2) << r.what;
  }
}

TEST_F(AdvMapGrids, FixedPlacesStandOnTheirTiles) {
  const std::tuple<const char*, View, int> table[] = {
      {"start", kStart, 29},          {"gate", kGate, 5},
      {"passage to grid 2", kToGrid2, 42}, {"arrival in grid 2", kArrival2, 42},
      {"passage to grid 1", kToGrid1, 42}, {"arrival in grid 1", kArrival1, 6},
  };
  for (auto [name, view, tile] : table) {
    EXPECT_TRUE(InBounds(view)) << name;
    EXPECT_EQ(Feet(view), tile) << name;
  }
}

TEST_F(AdvMapGrids, ObjectsAndRegionsWhereTheWalkLooksForThem) {
  std::set<std::tuple<int, int, int, int>> expected;  // grid, x, y, tile
  for (const Object& o : kObjects) expected.insert({o.at.grid, o.at.x + 6, o.at.y + 6, o.tile});
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) expected.insert({1, x, y, kSignpost});
  std::set<std::tuple<int, int, int, int>> found;
  for (int g : {1, 2})
    for (int y = 0; y < kAdvGridHeight; ++y)
      for (int x = 0; x < Width(g); ++x) {
        int v = Cell(g, x, y);
        if (v == kSignpost || v == kClosedChest) found.insert({g, x, y, v});
        // Region 1 lies in grid 1's south-west; region 3 in its north-east.
        if (v == 29) {
          EXPECT_TRUE(g == 1 && x >= 16 && x <= 76 && y >= 70 && y <= 96) << g << " " << x << "," << y;
        }
        if ((v == 35 || v == 42) && g == 1) {
          EXPECT_TRUE(x >= 46 && y >= 8 && y <= 78) << x << "," << y;
        }
      }
  EXPECT_EQ(found, expected);
}

// A chest or signpost is found when she faces it: from the cell below it,
// walking up.
TEST_F(AdvMapGrids, WalkReachesEveryObjectAndThroughBothPassagesTheGate) {
  std::set<View> all = Reach(kStart, true);
  for (const Object& o : kObjects) {
    View below{o.at.grid, o.at.x, o.at.y + 1};
    EXPECT_TRUE(all.count(below)) << (o.tile == kClosedChest ? "chest " : "signpost ") << o.number;
  }
  EXPECT_TRUE(all.count(kGate));
  // The way: start to the first passage, grid 2 across to the second, and
  // from its arrival to the gate.
  EXPECT_TRUE(Reach(kStart, false).count(kToGrid2));
  EXPECT_TRUE(Reach(kArrival2, false).count(kToGrid1));
  EXPECT_TRUE(Reach(kArrival1, false).count(kGate));
}

}  // namespace
