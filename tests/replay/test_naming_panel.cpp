// The naming pages' panels as the player sees them: faded in on the family
// name's and the given name's pages, where their last two columns are left
// out of the fade, and the given name's drawn whole on the blood-type page
// that follows. The right edge and the number's plate stay where they are
// between the pages, and a key lit under the pointer and put out again
// leaves the keyboard as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scenes/start/title.h"
#include "support/play_driver.h"
#include "support/replay.h"
#include "text/text_puts.h"
#include "ui/name_entry.h"
#include "ui/name_entry_state.h"
#include "ui/name_keys.h"

namespace {

using playtest::Player;
using qvtest::Replay;
using qvtest::ReplayScript;

struct Area {
  int left, top, right, bottom;
};
// The panel at (130, 200), 532 x 327.
constexpr Area kPanel{130, 200, 662, 527};
// Its last fade column, the two after it and the ground beyond.
constexpr Area kEdge{658, 200, 664, 527};
// The edge and what lies left of it, down to the top of the number's plate
// (screen rows 513 and 514), above its digits: the plate's two ends show
// whether the number is whole.
constexpr Area kAboveTheDigits{600, 200, 664, 515};

std::vector<uint32_t> Pixels(const Replay& r, const Area& a) {
  std::vector<uint32_t> px;
  for (int y = a.top; y < a.bottom; ++y)
    for (int x = a.left; x < a.right; ++x) px.push_back(r.ShownPixel(x, y));
  return px;
}

// The area with each pixel as dark (the number's plate) or not, so that
// two pages whose palettes differ in the last bit compare by what they show.
std::vector<uint32_t> Dark(const Replay& r, const Area& a) {
  std::vector<uint32_t> px = Pixels(r, a);
  for (uint32_t& c : px) c = (c >> 16 & 0xFF) < 0x80 && (c >> 8 & 0xFF) < 0x80 && (c & 0xFF) < 0x80 ? 0 : 0xFFFFFF;
  return px;
}

// "" when equal, else how many pixels differ and the first of them.
std::string Differs(const Area& a, const std::vector<uint32_t>& seen, const std::vector<uint32_t>& want,
                    const char* where) {
  const int w = a.right - a.left;
  int count = 0;
  char first[128] = {};
  for (size_t i = 0; i < seen.size() && i < want.size(); ++i)
    if (seen[i] != want[i] && count++ == 0)
      std::snprintf(first, sizeof first, "(%d, %d): %06X where %s shows %06X", a.left + static_cast<int>(i) % w,
                    a.top + static_cast<int>(i) / w, seen[i], where, want[i]);
  if (count == 0) return "";
  return std::to_string(count) + " pixels, the first " + first;
}

// Frames until the keyboard shows and the page stays the same for a while
// (the morph and the fade done).
void Settle(Replay& r) {
  const Area keys{PutX(17), PutY(225), PutX(17 + 12 * 4), PutY(345)};
  auto shown = [&] {
    if (Dark(r, {kPanel.left, keys.top, kPanel.left + 1, keys.top + 1})[0] == 0) return false;  // no panel
    for (uint32_t c : Dark(r, keys))
      if (c == 0) return true;
    return false;
  };
  ASSERT_TRUE(r.RunUntil(shown, 2000)) << "no keyboard";
  uint64_t last = r.ShownHash();
  uint32_t same = 0;
  for (uint32_t i = 0; i < 2000 && same < 30; ++i) {
    r.RunFrames(1);
    const uint64_t now = r.ShownHash();
    same = now == last ? same + 1 : 0;
    last = now;
  }
  ASSERT_GE(same, 30u) << "the page never came to rest";
}

TEST(NamingPanel, ThePagesKeepOneRightEdgeAndTheNumberWhole) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::OpenNamingPage(p)) << p.Failure();
  ASSERT_NO_FATAL_FAILURE(Settle(r));
  const std::vector<uint32_t> family = Dark(r, kAboveTheDigits);
  // Names of two letters each, told apart from one letter's entry.
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 4; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 4; }));
  // The given name's page, with its panel faded in.
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 2; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyB, [] { return g_nameEntry.length == 4; }));
  ASSERT_NO_FATAL_FAILURE(Settle(r));
  const std::vector<uint32_t> naming = Pixels(r, kEdge);
  EXPECT_EQ(Differs(kAboveTheDigits, family, Dark(r, kAboveTheDigits), "the given name's page"), "")
      << "the family name's page";
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_girlNameLength == 4; }));
  ASSERT_TRUE(p.Until([] { return g_newGameStep == 1; }, 2000)) << p.Failure();
  ASSERT_NO_FATAL_FAILURE(Settle(r));
  EXPECT_EQ(Differs(kEdge, Pixels(r, kEdge), naming, "the given name's page"), "") << "the blood-type page";
}

// Points at every key in turn, as the pointer passes over the keyboard,
// then at none: each key is lit while pointed at, and the panel then shows
// what it showed before.
void LightEveryKey(Replay& r, Player& p, const char* page) {
  constexpr int32_t kNowhereX = 8, kNowhereY = 45;  // column 0, row 5: left of the keys
  p.MoveDesign(kNowhereX, kNowhereY);
  r.RunFrames(10);
  const std::vector<uint32_t> before = Pixels(r, kPanel);
  for (uint16_t k = 1; k <= 65; ++k) {
    if (k == 63 || k == 64) continue;  // no key
    const NameKeyBox b = NameKeyBoxOf(k);
    p.MoveDesign((b.column + 1) * 8, b.row + 5 + 40);
    r.RunFrames(4);
    EXPECT_NE(Differs(kPanel, Pixels(r, kPanel), before, "the unlit page"), "") << page << ": key " << k << " lit";
  }
  p.MoveDesign(kNowhereX, kNowhereY);
  r.RunFrames(10);
  EXPECT_EQ(Differs(kPanel, Pixels(r, kPanel), before, "the page before"), "") << page << ": every key put out";
}

TEST(NamingPanel, AKeyPutOutLeavesNothingOfItsLight) {
  Replay r{ReplayScript{}};
  Player p(r);
  ASSERT_TRUE(playtest::OpenNamingPage(p)) << p.Failure();
  ASSERT_NO_FATAL_FAILURE(Settle(r));
  LightEveryKey(r, p, "the family name's page");
  // Accepted with 設定, which is lit as the given name's page opens.
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 2; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyA, [] { return g_nameEntry.length == 4; }));
  ASSERT_TRUE(p.PressNameKey(playtest::kKeyAccept, [] { return g_familyNameLength == 4; }));
  ASSERT_TRUE(p.Until([] { return g_nameEntry.limit == kGirlNameBytes; }, 2000)) << p.Failure();
  ASSERT_NO_FATAL_FAILURE(Settle(r));
  LightEveryKey(r, p, "the given name's page");
}

}  // namespace
