// Puts of the narration lines, menu items, calendar grid, status card and
// the parameter and stat lists.
#include <cstring>

#include "base/run_home.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// Kept in a text-layer home, so ResetTextState also sets the ring positions back.
struct Run {
  PutRings putRings = {};
};
RunHome<Run> g_run{RunLayer::kText};

void White(TextSlotId id, uint8_t s, int32_t x, int32_t y) {
  PutSlot(id, 255, 255, 255, 255, 255, 255, s, x, y);
}
void WhiteOnBlack(TextSlotId id, uint8_t s, int32_t x, int32_t y) {
  PutSlot(id, 255, 255, 255, 0, 0, 0, s, x, y);
}

// A put into buffer i of a group; false when the buffer is missing.
bool Put(TextGroup& g, int i, const char* text, size_t maxBytes = SIZE_MAX) {
  char* buf = g.At(i);
  if (!buf) return false;
  CopyText(buf, g.SizeOf(i), text, maxBytes);
  return true;
}

// Slot first + i belongs to buffer i, so the index FindSlotAt returns serves for both. A put at a
// known place only changes the buffer's text; a new place takes the next slot of the ring.
void PutStatRing(TextGroup& g, TextSlotId first, uint8_t& ring, uint32_t bit, int32_t column,
                 int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = ScaleToScreen(row + 42);
  uint8_t s = 0;
  const int found = FindSlotAt(first, 16, X, Y, &s);
  if (found >= 0) {
    if (!Put(g, found, text)) return;
  } else {
    if (!Put(g, ring, text)) return;
    White(first + ring, s, X, Y);
    // Moves on only after a successful put. After 15 comes 0, so a seventeenth new place takes
    // over the slot of the first.
    ring = static_cast<uint8_t>((ring + 1) % 16);
  }
  SetOverlayBit(bit);
}

}  // namespace

// Shared with the bracket names, whose ring position is kept in the same struct.
PutRings& g_putRings = g_run.putRings;

void PutNarrationLine(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row);
  const int32_t n = (Y - 395) / 30;
  if (n < 0 || n > 4) return;  // five lines only
  if (!g_narrationGroup.At(n)) return;
  if (n == 0) {
    NarrationTexts(6);
    RECT r;
    if (g_screen) FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 0, 370, 800, 590), 0, 0, 0);
  }
  AddDirty(0, 370, 800, 590);
  Put(g_narrationGroup, n, text);
  White(0x200001 + n, 10, X, Y);
}

void PutMenuItemText(int32_t column, int32_t row, uint32_t item, const char* text) {
  const int32_t X = PutX(column), Y = ScaleToScreen(row + 2);
  // The group has twenty buffers. Once one is filled, only item 0 goes on to put a slot, so the
  // column and row of the other items have no effect.
  if (item >= 20 || !Put(g_menuItemGroup, static_cast<int>(item), text)) return;
  if (item == 0) PutSlot(128, 255, 255, 255, 0, 0, 0, 10, X, Y);
}

void PutCalendarDayGrid() {
  // Two full-width characters of two bytes each. A line is then 10 * 2 + 9 * 4 = 56 bytes, which
  // fits the 61-byte buffer with its NUL.
  const std::string space2 = std::string(B5("　")) + B5("　");
  for (int r = 0; r < 4; ++r) {
    char* buf = CalendarGridTexts(static_cast<uint8_t>(r));
    if (!buf) return;
    std::string line;
    for (int k = 1; k <= 10; ++k) {
      // Counts on across the rows: r 1 with k 5 gives day 15, and the two digits below keep a
      // leading zero, as in 01.
      const int day = r * 10 + k;
      line += static_cast<char>('0' + day / 10);
      line += static_cast<char>('0' + day % 10);
      if (k < 10) line += space2;
    }
    CopyText(buf, g_calendarGroup.SizeOf(r), line.c_str());
  }
  // One slot stands for the whole grid, so it is put only after all four lines are filled.
  PutSlot(256, 0, 0, 0, 0, 0, 0, 6, 0, 0);
}

// Card buffer n goes with slot 513 + n, and a slot is put only when its buffer exists. Of the card
// puts, this one alone sets the overlay bit.
void PutCardLevelLabel(int32_t column, int32_t row) {
  if (!Put(g_statusCardGroup, 0, "Level")) return;
  White(513, 7, PutX(column), PutY(row) - 2);
  SetOverlayBit(0x200);
}
void PutCardLevel(int32_t column, int32_t row, const char* text) {
  if (Put(g_statusCardGroup, 1, text)) White(514, 10, PutX(column) - 6, PutY(row) - 3);
}
void PutCardGoldLabel(int32_t column, int32_t row) {
  if (Put(g_statusCardGroup, 2, "GOLD")) White(515, 7, PutX(column) - 2, PutY(row) - 3);
}
void PutCardValue(int32_t column, int32_t row, const char* text) {
  if (Put(g_statusCardGroup, 3, text)) White(516, 7, PutX(column), PutY(row));
}
void PutCardTitle(int32_t column, int32_t row, const char* text) {
  char* buf = g_statusCardGroup.At(4);
  if (!buf) return;
  const char* label = B5("稱號 ");
  const size_t size = g_statusCardGroup.SizeOf(4);
  // The label is two two-byte characters and a space, five bytes copied without the NUL. CopyText
  // then has 26 of the 31 bytes left, so the title keeps at most 25 and gets its NUL there.
  std::memcpy(buf, label, 5);
  CopyText(buf + 5, size - 5, text);
  WhiteOnBlack(517, 10, PutX(column), PutY(row) - 2);
}
void PutCardName(int32_t column, int32_t row, const char* text) {
  if (Put(g_statusCardGroup, 5, text))
    WhiteOnBlack(518, 10, ScaleToScreen(column * 8 - 2) - 1, PutY(row) - 2);
}

void PutParamValue0(int32_t column, int32_t row, const char* text) {
  // Three bytes at most are kept, though the buffer could hold six. The overlay bit for the whole
  // value list is set by this put and not by PutParamValueN.
  if (!Put(g_paramValueGroup, 0, text, 3)) return;
  White(1025, 10, PutX(column), PutY(row) + 3);
  SetOverlayBit(0x400);
}
// n is both the buffer index and the distance from slot 1025, so the two have to stay in step.
static void PutParamValueN(int n, int32_t column, int32_t row, const char* text) {
  if (Put(g_paramValueGroup, n, text)) White(1025 + n, 9, PutX(column), PutY(row) + 3);
}
void PutParamValue1(int32_t c, int32_t r, const char* t) { PutParamValueN(1, c, r, t); }
void PutParamValue2(int32_t c, int32_t r, const char* t) { PutParamValueN(2, c, r, t); }
void PutParamValue3(int32_t c, int32_t r, const char* t) { PutParamValueN(3, c, r, t); }
void PutParamValue4(int32_t c, int32_t r, const char* t) { PutParamValueN(4, c, r, t); }

void PutParamNumber(int32_t column, int32_t row, const char* text) {
  // Takes the next of twelve slots without looking for one at the same place, unlike PutStatRing.
  // A thirteenth number therefore replaces the first.
  uint8_t& ring = g_putRings.paramNumber;
  if (!Put(g_paramNumberGroup, ring, text, 6)) return;
  White(2049 + ring, 9, PutX(column), ScaleToScreen(row + 42));
  ring = static_cast<uint8_t>((ring + 1) % 12);
  SetOverlayBit(0x800);
}

void PutParamLabel(int32_t column, int32_t row, const char* text) {
  uint8_t& ring = g_putRings.paramLabel;
  if (!Put(g_paramLabelGroup, ring, text)) return;
  // Three buffers share one slot, so only the first label of each three sets its position.
  if (ring == 0) White(16384, 10, PutX(column), ScaleToScreen(row + 42));
  ring = static_cast<uint8_t>((ring + 1) % 3);
  SetOverlayBit(0x4000);
}

void PutParamTitle(int32_t column, int32_t row, const char* text) {
  if (!Put(g_paramTitleGroup, 0, text)) return;
  White(32768, 10, PutX(column), ScaleToScreen(row + 42));
  SetOverlayBit(0x8000);
}

void PutStatValue(int32_t column, int32_t row, const char* text) {
  // Uses slots 4097 to 4112, apart from the sub-values at 8193 to 8208. Each list has its own
  // ring.
  PutStatRing(g_statValueGroup, 4097, g_putRings.stat, 0x1000, column, row, text);
}
void PutStatSubValue(int32_t column, int32_t row, const char* text) {
  PutStatRing(g_statSubValueGroup, 8193, g_putRings.statSub, 0x2000, column, row, text);
}
