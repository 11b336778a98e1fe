// The naming pages' panel as the player sees it: faded in on the given
// name's page, where its last two columns are left out of the fade, and
// drawn whole on the blood-type page that follows. Its right edge stays
// where it was between the two.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scenes/start/title.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

// The panel at (130, 200), 532 x 327: screen columns 658 to 663 hold its
// last fade column, the two after it and the ground beyond.
constexpr int kTop = 200, kBottom = 527, kLeft = 658, kRight = 664;
constexpr uint32_t kSettle = 120;

std::vector<uint32_t> Edge(const Replay& r) {
  std::vector<uint32_t> px;
  for (int y = kTop; y < kBottom; ++y)
    for (int x = kLeft; x < kRight; ++x) px.push_back(r.ShownPixel(x, y));
  return px;
}

// "" when equal, else the first pixel that differs.
std::string Differs(const std::vector<uint32_t>& seen, const std::vector<uint32_t>& want) {
  const int w = kRight - kLeft;
  for (size_t i = 0; i < seen.size() && i < want.size(); ++i)
    if (seen[i] != want[i]) {
      char at[96];
      std::snprintf(at, sizeof at, "(%d, %d): %06X where the naming page shows %06X",
                    kLeft + static_cast<int>(i) % w, kTop + static_cast<int>(i) / w, seen[i], want[i]);
      return at;
    }
  return "";
}

TEST(NamingPanel, TheBloodTypePageKeepsTheNamingPagesRightEdge) {
  Replay r{ReplayScript{}};
  Player p(r);
  p.Choose("ＰＣＭ音源", {0});
  p.Choose("遊戲開始", {0});
  ASSERT_TRUE(p.Until([] { return g_titleStep == 4; }, 2000)) << p.Failure();
  // Names of two letters each, told apart from one letter's entry.
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 4; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 4; }));
  // The given name's page, with the panel faded in.
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 2; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 4; }));
  r.RunFrames(kSettle);
  const std::vector<uint32_t> naming = Edge(r);
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_girlNameLength == 4; }));
  ASSERT_TRUE(p.Until([] { return g_newGameStep == 1; }, 2000)) << p.Failure();
  r.RunFrames(kSettle);
  EXPECT_EQ(Differs(Edge(r), naming), "");
}

}  // namespace
