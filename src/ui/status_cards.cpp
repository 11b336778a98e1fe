// The card list: one global place over the person table. Bit 0 of a
// record's word 6 marks its card as shown; the list rewrites it.
#include "ui/status_cards.h"

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "base/surfaces.h"
#include "gfx/wrappers.h"
#include "sim/data_area.h"
#include "ui/messages.h"
#include "ui/panel_digits.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"
#include "ui/windows.h"

namespace {

// Keeps a range of consecutive person-table entries (first to last) and draws a card for each from
// that person's record. SetCardList and ShowCurrentCard scroll the range to g_cardIndex, rewrite
// the shown bits through MarkShown and point the shared g_statRows and g_paramRows at the current
// person. The shown bit then decides whether one card is repainted or the whole range is redrawn,
// so a change of place has to be followed by MarkShown. DrawCurrentCard relies on the place set
// earlier and repaints values alone.
constexpr uint16_t kLowestY = 48;
constexpr uint16_t kShownBit = 1;
constexpr uint32_t kNameBytes = 24;
constexpr int32_t kBarRight = 738;  // screen x where the HP bar's area ends

// Count-prefixed lists of state-word indices: star signs, blood types.
constexpr uint8_t kSignIcons[] = {12, 88, 89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 99};
// The position in the list, not the index, is the icon number: index 106 stands second and gives
// icon 2. The leading 4 is the entry count and has to follow any change to the list.
constexpr uint8_t kBloodIcons[] = {4, 104, 106, 105, 107};

struct Place {
  // last is inclusive and derived from first and count in Clamp; it can lie beyond the last
  // person, so drawing also tests g_personCount.
  uint16_t x = 31, y = 0, first = 0, count = 25, last = 24;
};

struct Run {
  uint16_t cardIndex = 0;
  Place cards;
};
RunHome<Run> g_run{RunLayer::kUi};

bool Exists(uint16_t card) { return card < g_personCount; }

// The lists read these pointers; the rows themselves stay as the engine
// left them.
void MakeRowsCurrent(uint16_t rec) {
  g_statRows = RecWord(rec, kRecStatRows);
  g_statCount = RecWord(rec, kRecStatCount);
  g_paramRows = RecWord(rec, kRecParamRows);
  g_paramCount = RecWord(rec, kRecParamCount);
}

// Limits count to what y leaves: y 40 allows 9 cards, y 48 just one, and a count of 0 becomes 1. y
// is limited first because 48 - y would wrap for a larger y.
void Clamp() {
  if (g_run.cards.y > kLowestY) g_run.cards.y = kLowestY;
  const uint16_t most = static_cast<uint16_t>(kLowestY - g_run.cards.y + 1);
  if (g_run.cards.count > most) g_run.cards.count = most;
  if (g_run.cards.count == 0) g_run.cards.count = 1;
  g_run.cards.last = static_cast<uint16_t>(g_run.cards.first + g_run.cards.count - 1);
}

// Scrolls no further than needed: a card above the range becomes its first, one below becomes its
// last. With first 0 and count 3, card 5 gives first 3 and last 5.
void ScrollTo(uint16_t card) {
  if (card < g_run.cards.first) {
    g_run.cards.first = card;
  } else if (card > g_run.cards.last) {
    g_run.cards.first = static_cast<uint16_t>(card - g_run.cards.count + 1);
  }
  Clamp();
}

void MarkShown() {
  for (uint32_t p = 0; p < g_personCount; ++p) {
    const uint16_t rec = GetPersonRecord(PersonIndex(p));
    // Only the shown bit is rewritten; the record's other flags pass through unchanged.
    uint16_t flags = static_cast<uint16_t>(RecWord(rec, kRecFlags) & ~kShownBit);
    if (p >= g_run.cards.first && p <= g_run.cards.last) flags |= kShownBit;
    SetRecWord(rec, kRecFlags, flags);
  }
}

int32_t OriginX() { return g_run.cards.x; }
int32_t OriginY(uint16_t card) { return 8 * g_run.cards.y + 16 * (card - g_run.cards.first); }

uint16_t IconFor(const uint8_t* list, uint16_t value) {
  uint16_t index = 0;
  // The lists hold bytes, so an index above 255 would be cut by the cast and could match a wrong
  // entry. 0 means no icon.
  if (!FindStateWord(value, &index) || index > 255) return 0;
  return static_cast<uint16_t>(FindInCountedList(list, static_cast<uint8_t>(index)));
}

void Kind(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t kind) {
  LoadPicKind(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
              static_cast<uint16_t>(d), kind);
}

void DrawHp(uint16_t hp, int32_t cx, int32_t cy) {
  const int32_t px = cx + 1, py = cy + 51;
  panel::FillDesign(px * 8, py + 40, px * 8 + 45, py + 50, 170, 120, 120);
  char digits[6];
  panel::FiveDigits(hp, digits);
  // Takes the last four of the five digits, so 12345 would read 2345.
  char text[7] = {'H', 'P', digits[1], digits[2], digits[3], digits[4], '\0'};
  PutCardValue(px, py, text);
  // Two scales: below 100 HP one pixel stands for 2 HP, from there on for 25. 99 gives 49, 100
  // gives 50, 1000 gives 86, and the limit of 115 is reached at 1725.
  int32_t len = hp < 100 ? hp / 2 : hp / 25 + 46;
  if (len > 115) len = 115;
  const int32_t x0 = (cx + 7) * 8, r = cy + 51;
  // The whole bar area is wiped first, so a bar that has become shorter leaves no remains.
  panel::FillScreen(ScaleToScreen(x0 - 10), ScaleToScreen(r + 41), kBarRight, ScaleToScreen(r + 48),
                    170, 120, 120);
  panel::FillDesign(x0 - 10, r + 41, x0 + len, r + 48, 200, 200, 200);
  if (len > 46) panel::FillDesign(x0 + 46, r + 41, x0 + len, r + 48, 255, 255, 255);
}

void DrawLevel(uint16_t level, int32_t x, int32_t y) {
  panel::FillDesign(x * 8 + 32, y + 38, x * 8 + 60, y + 50, 170, 120, 120);
  PutCardLevelLabel(x, y + 2);
  char digits[6];
  panel::FiveDigits(level, digits);
  // Passes on the last two digits only; level 123 would read 23.
  PutCardLevel(x + 5, y, digits + 3);
}

void DrawGold(uint16_t money, int32_t x, int32_t y) {
  panel::FillDesign(x * 8 + 32, y + 35, x * 8 + 72, y + 50, 170, 120, 120);
  PutCardGoldLabel(x, y + 2);
  // For kind 99 the third argument carries the amount of money, not a width.
  Kind(x + 4, y - 3, money, 0, 99);
}

void DrawValues(uint16_t rec, int32_t cx, int32_t cy) {
  DrawHp(RecWord(rec, kRecStamina), cx, cy);
  DrawLevel(RecWord(rec, kRecLevel), cx + 1, cy + 39);
  DrawGold(ParamOf(rec, kParamMoney), cx + 12, cy + 39);
  DrawCardIconsAt(static_cast<uint16_t>(cx + 22), static_cast<uint16_t>(cy + 25),
                  ParamOf(rec, kParamBlood), ParamOf(rec, kParamSign));
}

void DrawCard(uint16_t card) {
  const uint16_t rec = GetPersonRecord(PersonIndex(card));
  const int32_t cx = OriginX(), cy = OriginY(card);
  g_winRect = {static_cast<int16_t>(cx), static_cast<int16_t>(cy), 27, 64};
  Kind(cx, cy, 27, 64, 64);
  // The name helper names g_msgPerson; the messages keep theirs.
  char name[kNameBytes + 1] = {};
  const uint16_t speaker = g_msgPerson;
  g_msgPerson = rec;
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = speaker;
  PutCardName(cx + 2, cy + 7, name);
  PutCardTitle(cx + 2, cy + 23, AreaText(RecWord(rec, kRecTitle)));
  DrawValues(rec, cx, cy);
}

}  // namespace

uint16_t& g_cardIndex = g_run.cardIndex;

void SetCardList(uint16_t x, uint16_t y, uint16_t count) {
  g_run.cards.x = x;
  g_run.cards.y = y;
  g_run.cards.count = count;
  if (Exists(g_cardIndex)) MakeRowsCurrent(GetPersonRecord(PersonIndex(g_cardIndex)));
  // ScrollTo compares against last, which is stale until Clamp has worked it out from the new
  // count.
  Clamp();
  ScrollTo(g_cardIndex);
  MarkShown();
}

void ShowCurrentCard() {
  if (!Exists(g_cardIndex)) return;
  const uint16_t rec = GetPersonRecord(PersonIndex(g_cardIndex));
  MakeRowsCurrent(rec);
  if (RecWord(rec, kRecFlags) & kShownBit) {
    DrawCard(g_cardIndex);
    return;
  }
  ScrollTo(g_cardIndex);
  MarkShown();
  // The 32-bit counter can pass a last of 65535, where a 16-bit one would wrap and never end the
  // loop.
  for (uint32_t p = g_run.cards.first; p <= g_run.cards.last && p < g_personCount; ++p)
    DrawCard(static_cast<uint16_t>(p));
}

void DrawCurrentCard() {
  if (!Exists(g_cardIndex)) return;
  const uint16_t rec = GetPersonRecord(PersonIndex(g_cardIndex));
  // A card off the list has no place to draw its values at.
  if (RecWord(rec, kRecFlags) & kShownBit) DrawValues(rec, OriginX(), OriginY(g_cardIndex));
}

void DrawCardIconsAt(uint16_t x, uint16_t y, uint16_t second, uint16_t first) {
  // The sign comes last in the parameter list but is looked up first; a value without an icon
  // number draws nothing.
  if (uint16_t n = IconFor(kSignIcons, first)) DrawStatusCardKind14(x, y, n);
  if (uint16_t n = IconFor(kBloodIcons, second)) DrawStatusCardKind15(x, y, n);
}

uint32_t GetCardIcon(uint16_t value, uint16_t* n) {
  const uint16_t found = IconFor(kSignIcons, value);
  if (n) *n = found;
  return found ? 1 : 0;
}
