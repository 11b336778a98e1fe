// Walks the daughter over the sample map for the training tests: legs to
// the places the map's lists give, the arrow to hold for each step, found
// from the map's own registers.
#pragma once

#include <cstdint>
#include <iterator>
#include <queue>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/big5.h"
#include "scenes/training/adv_map_state.h"
#include "scenes/training/training_state.h"
#include "text/text_groups.h"

namespace maptest {

using Cell = std::pair<int16_t, int16_t>;

// Where the walk goes: below signpost 1 and chest 1 of grid 1 (both faced
// walking up), through the passage to grid 2 and the one back, then to the
// gate.
struct Leg {
  uint16_t grid;
  Cell at;
  bool faceUp;
};
inline const Leg kLegs[] = {
    {1, {68, 85}, true}, {1, {19, 90}, true}, {1, {107, 67}, false},
    {2, {48, 89}, false}, {1, {99, 90}, false},
};
inline const Cell kPassages[3] = {{}, {107, 67}, {48, 89}};

class MapWalker {
 public:
  // The arrow bits (g_dirKeys: 1 left, 2 right, 4 up, 8 down) to hold now.
  uint32_t Keys() {
    for (int i = 0; i < 2; ++i) labels_.insert(Label(i));
    if (g_musha.wentHome && leg_ + 1 == std::size(kLegs)) ++leg_;
    if (g_musha.step != 8 || leg_ >= std::size(kLegs) || g_musha.wentHome) return 0;
    const Leg& leg = kLegs[leg_];
    const Cell here{g_advMap.x, g_advMap.y};
    if (g_advMap.grid != leg.grid) {
      if (leg.at == kPassages[leg.grid]) ++leg_;
      return 0;
    }
    // A board waits for its click; the one at the leg's end ends the leg
    // when it closes.
    if (MapLabelTexts(0)) {
      boardSeen_ = here == leg.at;
      return 0;
    }
    if (boardSeen_) {
      boardSeen_ = false;
      ++leg_;
      return 0;
    }
    if (here == leg.at) return leg.faceUp ? 4u : 0u;
    if (here != from_ || leg_ != stepLeg_) {
      from_ = here;
      stepLeg_ = leg_;
      next_ = NextStep(here, leg.at);
    }
    return next_.first < here.first     ? 1u
           : next_.first > here.first   ? 2u
           : next_.second < here.second ? 4u
           : next_.second > here.second ? 8u
                                        : 0u;
  }
  bool Done() const { return leg_ == std::size(kLegs); }
  size_t LegIndex() const { return leg_; }
  // Whether a board ever held text (UTF-8).
  bool Shown(const std::string& text) const {
    for (const std::string& s : labels_)
      if (s.find(text) != std::string::npos) return true;
    return false;
  }

 private:
  static bool Passable(Cell c) {
    static const std::set<int> kPassable = {1, 5, 6, 27, 28, 29, 30, 33, 35, 36, 42};
    if (c.first < 0 || c.second < 0 || c.first > g_advMap.maxX || c.second > g_advMap.maxY) return false;
    return kPassable.count(g_advMap.cells[(c.second + 6) * g_advMap.width + c.first + 6]) > 0;
  }
  // The first step of a shortest walk of single steps from `from` to `to`
  // in the current grid, through no passage but the one it may end on;
  // `from` itself when there is none.
  static Cell NextStep(Cell from, Cell to) {
    const int w = g_advMap.maxX + 1, h = g_advMap.maxY + 1;
    auto at = [w](Cell c) { return c.second * w + c.first; };
    std::vector<int> came(static_cast<size_t>(w * h), -1);
    std::queue<Cell> todo;
    todo.push(from);
    came[at(from)] = at(from);
    const Cell passage = kPassages[g_advMap.grid];
    while (!todo.empty()) {
      const Cell c = todo.front();
      todo.pop();
      if (c == to) {
        int step = at(c);
        while (came[step] != at(from)) step = came[step];
        return {static_cast<int16_t>(step % w), static_cast<int16_t>(step / w)};
      }
      if (c == passage) continue;
      for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const Cell n{static_cast<int16_t>(c.first + dx), static_cast<int16_t>(c.second + dy)};
        if (!Passable(n) || came[at(n)] >= 0) continue;
        came[at(n)] = at(c);
        todo.push(n);
      }
    }
    return from;
  }
  static std::string Label(int i) {
    const char* t = MapLabelTexts(static_cast<uint8_t>(i));
    return t ? plat::Big5ToUtf8(t) : std::string();
  }

  size_t leg_ = 0;
  bool boardSeen_ = false;
  Cell from_{-1, -1}, next_{-1, -1};
  size_t stepLeg_ = 99;
  std::set<std::string> labels_;
};

}  // namespace maptest
