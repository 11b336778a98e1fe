// Item-page numbers and cell texts: ring slots shifted by the layout mode.
#include <cstring>

#include "base/run_home.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

struct Run {
  // Written by the picture wrappers' SetItemPageLayoutMode.
  uint8_t itemPageLayoutMode = 0;
};
RunHome<Run> g_run{RunLayer::kText};

// Positions that move together and the distance they move. A 0 in at is an unused place, not a
// coordinate.
struct Shift {
  int32_t at[3];
  int32_t by;
};

// Returns at the first exact match, so shifts do not add up: with kNumberY, 240 becomes 270 and is
// not looked up again. Any other value passes unchanged.
int32_t Shifted(int32_t v, const Shift* shifts, int n) {
  for (int i = 0; i < n; ++i)
    for (int32_t a : shifts[i].at)
      if (a && v == a) return v + shifts[i].by;
  return v;
}

// The later the block of three rows, the larger its shift: 160 goes to 175 and 400 to 460. The
// cell table differs in each block's first row, for instance 140 instead of 160.
constexpr Shift kNumberY[] = {{{160, 180, 200}, 15}, {{240, 260, 280}, 30}, {{320, 340, 360}, 45}, {{400, 420, 440}, 60}};
constexpr Shift kCellY[] = {{{140, 180, 200}, 15}, {{220, 260, 280}, 30}, {{300, 340, 360}, 45}, {{380, 420, 440}, 60}};
constexpr Shift kNumberX[] = {{{60, 140, 0}, -2}, {{220, 300, 0}, 8}, {{380, 460, 0}, 18}};
constexpr Shift kCellX[] = {{{20, 60, 100}, -2}, {{180, 220, 260}, 8}, {{340, 380, 420}, 18}};

}  // namespace

uint8_t& g_itemPageLayoutMode = g_run.itemPageLayoutMode;

void PutItemNumber(int32_t column, int32_t row, const char* text) {
  int32_t X = PutX(column), Y = PutY(row);
  // The layout mode governs the vertical shift alone; the horizontal one applies in every mode.
  if (g_itemPageLayoutMode == 0) Y = Shifted(Y, kNumberY, 4);
  X = Shifted(X, kNumberX, 3);
  uint8_t& ring = g_putRings.itemNumber;
  // Tries once to get the missing buffer. If it is still missing, the call ends with the ring
  // unmoved.
  if (!g_itemNumberGroup.At(ring)) ItemNumberTexts(39);
  char* buf = g_itemNumberGroup.At(ring);
  if (!buf) return;
  CopyText(buf, g_itemNumberGroup.SizeOf(ring), text);
  PutSlot(0x10001 + ring, 255, 255, 255, 255, 255, 255, 10, X, Y);
  // No search by position takes place here, so writing the same place twice uses two slots. After
  // kItemPageTexts texts the oldest slot is taken again.
  ring = static_cast<uint8_t>((ring + 1) % kItemPageTexts);
  SetOverlayBit(0x10000);
}

void PutItemCellText(int32_t column, int32_t row, const char* text) {
  int32_t X = PutX(column), Y = PutY(row);
  if (g_itemPageLayoutMode == 0) Y = Shifted(Y, kCellY, 4);
  X = Shifted(X, kCellX, 3);
  uint8_t& ring = g_putRings.itemCell;
  if (!g_itemCellGroup.At(ring)) ItemCellTexts(39);
  char* buf = g_itemCellGroup.At(ring);
  if (!buf) return;
  const size_t size = g_itemCellGroup.SizeOf(ring);
  FillSpaces(buf, size);
  // A text that begins with the character 要 keeps only its first whole
  // characters, at most five bytes.
  const char* want = B5("要");
  size_t limit = SIZE_MAX;
  // The two bytes compared are one Big5 character. Five bytes hold two such characters, so a text
  // made of them keeps 4 bytes. For other texts SIZE_MAX leaves the buffer size as the limit.
  if (text && std::strncmp(text, want, 2) == 0) limit = CutAtCharBoundary(text, TextLength(text), 5);
  CopyText(buf, size, text, limit);
  PutSlot(0x20001 + ring, 255, 255, 255, 255, 255, 255, 10, X, Y);
  ring = static_cast<uint8_t>((ring + 1) % kItemPageTexts);
  SetOverlayBit(0x20000);
}
