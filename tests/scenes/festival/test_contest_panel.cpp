// The beauty contest's prize panels as the player sees them with the
// sample pictures: the hostess's introduction of each category reads over
// its panel, and every panel names the prize it is shown for.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "base/surfaces.h"
#include "gfx/picture_fixture.h"
#include "picture_draw.h"
#include "picture_table.h"
#include "platform/big5.h"
#include "sampledata.h"
#include "scenes/festival/contest_fixture.h"

namespace {

using Screen = std::vector<uint8_t>;  // the shown surface, bottom-up BGR
using Spot = std::pair<int, int>;

constexpr uint32_t kMainLinesBit = 0x40000;

// Pixel (x, y) of a against pixel (bx, by) of b, by default the same place.
bool SamePixel(const Screen& a, const Screen& b, int x, int y, int bx = -1, int by = -1) {
  if (bx < 0) bx = x, by = y;
  return std::memcmp(a.data() + PixelOffset(x, y), b.data() + PixelOffset(bx, by), 3) == 0;
}

// The text between 「 and 」, empty when there is none.
std::string Quoted(const std::string& utf8) {
  const size_t open = utf8.find("「");
  if (open == std::string::npos) return {};
  const size_t from = open + std::strlen("「"), close = utf8.find("」", from);
  return close == std::string::npos ? std::string{} : utf8.substr(from, close - from);
}

// The sample pictures that carry the label.
std::vector<int> Labelled(const std::string& label) {
  std::vector<int> out;
  for (int n = 0; n < sampledata::kPictureCount; ++n)
    if (sampledata::PictureLabel(n) == label) out.push_back(n);
  return out;
}

// Where picture n stands whole on the screen, key green aside (pictures
// are drawn 1:1 on the surfaces).
std::set<Spot> Places(int n, const Screen& s) {
  sampledata::RgbImage pic = sampledata::MakePicture(n);
  const int w = static_cast<int>(pic.width), h = static_cast<int>(pic.height);
  std::vector<std::pair<Spot, const uint8_t*>> opaque;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = pic.At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
      if (!(p[0] == 0 && p[1] == 255 && p[2] == 0)) opaque.push_back({{x, y}, p});
    }
  std::set<Spot> found;
  if (opaque.empty()) return found;
  for (int y = 0; y + h <= kScreenH; ++y)
    for (int x = 0; x + w <= kScreenW; ++x) {
      bool all = true;
      for (const auto& [at, rgb] : opaque) {
        const uint8_t* q = s.data() + PixelOffset(x + at.first, y + at.second);
        if (q[2] != rgb[0] || q[1] != rgb[1] || q[0] != rgb[2]) {
          all = false;
          break;
        }
      }
      if (all) found.insert({x, y});
    }
  return found;
}

class ContestPanels : public festivaltest::ContestScene {
 protected:
  static void SetUpTestSuite() { root_ = PictureFolder(); }
  void SetUp() override {
    ContestScene::SetUp();
    in_ = std::make_unique<qvtest::InFolder>(root_);
  }
  void TearDown() override {
    ContestScene::TearDown();
    in_.reset();
  }

  // The screen as painted now, with or without the main window's lines.
  Screen Paint(bool lines) {
    uint32_t& flags = *g_screen->overlayFlags;
    const uint32_t kept = flags;
    if (!lines) flags &= ~kMainLinesBit;
    frame_.OnPaint({0, 0, kScreenW, kScreenH});
    flags = kept;
    return qvtest::Host().shown;
  }

  // The whole contest with the daughter, the first item of every menu
  // chosen; watch runs before every step.
  static bool Play(const std::function<void()>& watch) {
    return RunContest(
        [&] {
          watch();
          return RunBeautyContest();
        },
        [](const std::string&) { return 0; });
  }
  static std::string FirstItem() { return g_menuItems.count > 0 ? plat::Big5ToUtf8(MenuItem(0)) : ""; }

  CMainFrame frame_;
  std::unique_ptr<qvtest::InFolder> in_;
  static std::string root_;
};
std::string ContestPanels::root_;

// Each category's introduction is typed over its panel: the lines stand on
// one plain colour, with nothing of the panel's label or number under
// them, and the panel there is the one of the prize the hostess names.
TEST_F(ContestPanels, EachIntroductionReadsOverThePanelOfItsPrize) {
  struct Shot {
    std::vector<std::string> lines;
    Screen ground, shown;
  } last;
  uint16_t introduced = 0;
  ASSERT_TRUE(Play([&] {
    const uint16_t category = static_cast<uint16_t>(introduced + 1);
    if (g_contestPhase != category) return;
    if (FirstItem() == "預測名次") {
      // Her lines are out whole; the menu now covers part of them.
      ++introduced;
      const std::string prize = Quoted(plat::Big5ToUtf8(last.lines.empty() ? "" : last.lines[0]));
      SCOPED_TRACE("category " + std::to_string(category) + " " + prize);
      ASSERT_FALSE(prize.empty()) << "no prize named";
      int left = kScreenW, right = -1, top = kScreenH, bottom = -1;
      for (int y = 0; y < kScreenH; ++y)
        for (int x = 0; x < kScreenW; ++x)
          if (!SamePixel(last.ground, last.shown, x, y)) {
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
          }
      ASSERT_GE(right, left) << "no lines shown";
      int other = 0, firstX = -1, firstY = -1;
      for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
          if (!SamePixel(last.ground, last.ground, x, y, left, top) && !other++) firstX = x, firstY = y;
      EXPECT_EQ(other, 0) << "pixels under the lines (" << left << ", " << top << ")-(" << right << ", "
                          << bottom << ") unlike their ground, the first at (" << firstX << ", " << firstY << ")";
      bool shown = false;
      for (int n : Labelled(prize)) shown = shown || !Places(n, last.ground).empty();
      EXPECT_TRUE(shown) << "no panel labelled 「" << prize << "」 on the screen";
      return;
    }
    if (Lines() != last.lines) {
      last.lines = Lines();
      last.ground = Paint(false);
      last.shown = Paint(true);
    }
  }));
  EXPECT_EQ(introduced, 3);
}

// Each winner's card brings the panel of the prize its caption names.
TEST_F(ContestPanels, EachWinnersCardShowsThePanelOfItsPrize) {
  bool awarding = false;
  std::string item;
  Screen previous;
  struct Card {
    std::string prize;
    Screen before;
  };
  std::vector<Card> cards;
  auto isCaption = [](const std::string& s) {
    const std::string end = "」是";
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
  };
  ASSERT_TRUE(Play([&] {
    const std::string first = FirstItem();
    if (first == "揭曉各個獎賞") awarding = true;
    if (!awarding) return;
    if (first != item) {
      // A menu opened on the last step, which ended the card before it:
      // previous is the screen with that card whole and no menu over it.
      item = first;
      if (!cards.empty()) {
        const Card& c = cards.back();
        SCOPED_TRACE("the card of 「" + c.prize + "」");
        bool brought = false;
        for (int n : Labelled(c.prize)) {
          const std::set<Spot> was = Places(n, c.before);
          for (const Spot& at : Places(n, previous)) brought = brought || !was.count(at);
        }
        EXPECT_TRUE(brought) << "no new panel labelled 「" << c.prize << "」";
      }
      if (!isCaption(first)) {
        awarding = cards.empty();
        return;
      }
      // Before it, the screen as the caption opens over the stage and the
      // cards before.
      cards.push_back({Quoted(first), Paint(true)});
    }
    previous = Paint(true);
  }));
  EXPECT_EQ(cards.size(), 4u);
}

}  // namespace
