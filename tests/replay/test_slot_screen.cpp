// The save-slot screen as a new game shows it, with a saved game in slot 1:
// every tile's label, in each of the four looks of a tile, as it stands
// among the tile, the highlight's frame and the slot's number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "image_content.h"
#include "scenes/status/save_load.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/main_screen.h"

namespace {

using playtest::Player;
using qvtest::Replay;

constexpr char kStatusMenu[] = "武器裝備";
constexpr uint16_t kStatusSave = 5;
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

using Pixels = std::vector<std::pair<int, int>>;

// The pixels of colour c in the 40 x 40 cell of slot (column, row), in the
// cell's own coordinates.
Pixels InkOf(const Replay& r, int column, int row, uint32_t c) {
  Pixels ink;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      if (r.ShownPixel(180 + 40 * column + x, 340 + 40 * row + y) == c) ink.push_back({x, y});
  return ink;
}

// The fewest clear pixels between two inks, across or down.
int ClearBetween(const Pixels& a, const Pixels& b) {
  int least = 40;
  for (auto [ax, ay] : a)
    for (auto [bx, by] : b) least = std::min(least, std::max(std::abs(ax - bx), std::abs(ay - by)) - 1);
  return least;
}

// Every slot: its label (white) whole inside the tile, a pixel clear of the
// highlight's 3-pixel frame, and a pixel clear of the slot's number (black).
void ExpectLabelsClear(const Replay& r, const char* pointer) {
  SCOPED_TRACE(pointer);
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 10; ++column) {
      SCOPED_TRACE(testing::Message() << "slot " << row * 10 + column + 1);
      const Pixels label = InkOf(r, column, row, kWhite), number = InkOf(r, column, row, kBlack);
      ASSERT_FALSE(label.empty()) << "a label";
      ASSERT_FALSE(number.empty()) << "a number";
      // The opaque tile of the cell is (5, 5)-(35, 35).
      int left = 40, right = -1, top = 40, bottom = -1;
      for (auto [x, y] : label) {
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
      }
      EXPECT_GE(left, 5 + 4);
      EXPECT_LE(right, 34 - 4);
      EXPECT_GE(top, 5 + 4);
      EXPECT_LE(bottom, 34 - 4);
      EXPECT_GE(ClearBetween(label, number), 1) << "the label touches the number";
    }
}

TEST(SlotScreen, SaveSlotLabelsStayInsideTheirTiles) {
  std::vector<uint8_t> image;
  ASSERT_TRUE(sampledata::BuildWindow1(image));
  qvtest::ReplayOptions options;
  options.saves.push_back({0, "LOMB00.QZT", image});
  Replay r{qvtest::ReplayScript{}, options};
  Player p(r);
  ASSERT_TRUE(playtest::StartSkippedGame(r, p)) << p.Failure();
  p.Choose(kStatusMenu, {kStatusSave});
  p.ClickCommand(kCmdStatus);
  // The slot screen finds slot 1's file as it draws the tiles.
  ASSERT_TRUE(p.Until([] { return g_saveSlots[0] == 1; }, 2000)) << p.Failure();
  // Slot 2 under the pointer (an empty slot lit), then slot 1 (a full one).
  p.PointAtCell(playtest::SlotCellColumn(1), playtest::SlotCellRow(0));
  r.RunFrames(20);
  ExpectLabelsClear(r, "on slot 2");
  p.PointAtCell(playtest::SlotCellColumn(0), playtest::SlotCellRow(0));
  r.RunFrames(20);
  ExpectLabelsClear(r, "on slot 1");
  EXPECT_TRUE(r.Boxes().empty());
}

}  // namespace
