// Panel layouts: each remembers the card it was opened for and the stat
// list's first row when another layout took over.
#include "ui/layouts.h"

#include "base/run_home.h"
#include "ui/param_list.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"

namespace {
// Switches the screen between fixed arrangements of cards, parameters and stat list, keeping a
// little state for each. Opening and restoring both first store the scroll of the layout being
// left, then make the new one current and load its card into g_cardIndex. Opening resets the
// remembered scroll to 0 and draws the card, while restoring puts the remembered card and scroll
// back.
constexpr uint16_t N = kLayoutNone;

struct Run {
  uint32_t currentLayout = 0;
  // Bytes, as the game keeps them.
  uint8_t layoutCard[kLayoutCount] = {};
  uint8_t layoutFirst[kLayoutCount] = {};
};
RunHome<Run> g_run{RunLayer::kUi};

void RememberFirstRow() {
  if (g_run.currentLayout < kLayoutCount)
    g_run.layoutFirst[g_run.currentLayout] = static_cast<uint8_t>(GetStatListFirst());
}
}  // namespace

// The y value alone decides whether a panel is shown: layout 3 has just a card at x 52, y 1, since
// its paramY and statY are N.
const PANELLAYOUT g_panelLayouts[kLayoutCount] = {
    {0, 31, 34, 6, 2, 18, 0, 24, 13},  {49, 31, 5, 1, 0, 0, 0, 0, 15},
    {49, 52, 1, 1, 0, 1, 22, 17, 16},  {49, 52, 1, 1, 0, N, 0, N, N},
    {49, N, N, 1, 0, N, 50, 38, 5},    {49, 52, 1, 1, 0, N, 50, 11, 2},
    {49, 52, 34, 1, 52, N, 50, 44, 2}, {49, N, N, N, 0, N, 0, 20, 14},
    {49, 1, 1, 1, 0, 10, 49, 10, 18},  {49, N, N, 1, 0, N, 0, 42, 3},
    {49, N, N, 1, 0, N, 50, 39, 1},
};

uint32_t OpenLayout(uint32_t layout, PersonIndex card) {
  if (layout >= kLayoutCount) return layout;
  g_cardIndex = card.value();
  // Must come before currentLayout changes, or the old scroll would be filed under the new layout.
  RememberFirstRow();
  g_run.currentLayout = layout;
  g_run.layoutCard[layout] = static_cast<uint8_t>(card.value());
  g_run.layoutFirst[layout] = 0;
  const PANELLAYOUT& p = g_panelLayouts[layout];
  if (p.cardY != N) {
    SetCardList(p.cardX, p.cardY, p.cardCount);
    ShowCurrentCard();
  }
  if (p.statY != N) OpenStatList(p.statX, p.statY, p.statRows);
  if (p.paramY != N) OpenParamList(p.paramX, p.paramY);
  return layout;
}

void RestoreLayout(uint32_t layout) {
  if (layout >= kLayoutCount) return;
  RememberFirstRow();
  g_run.currentLayout = layout;
  g_cardIndex = g_run.layoutCard[layout];
  // If layout was already current, this is the row RememberFirstRow stored a moment ago, so the
  // scroll stays put.
  SetStatListFirst(g_run.layoutFirst[layout]);
  const PANELLAYOUT& p = g_panelLayouts[layout];
  if (p.cardY != N) SetCardList(p.cardX, p.cardY, p.cardCount);
  if (p.statY != N) SetStatListPlace(p.statX, p.statY, p.statRows);
  if (p.paramY != N) SetParamListPlace(p.paramX, p.paramY);
}

void OpenEquipLayout() {
  SetStatListFirst(0);
  OpenLayout(2, PersonIndex(g_cardIndex));
}
