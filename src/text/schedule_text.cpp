// The schedule table's cells and the tournament bracket's names.
#include <cstring>

#include "base/report.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// These are screen positions after conversion, and TextSchedule looks for an exact match. A
// position's index is the column part of the cell number.
constexpr int32_t kColumnX[8] = {20, 80, 140, 210, 280, 390, 520, 560};
constexpr int32_t kRowY[4] = {428, 452, 474, 497};
// Must equal the buffer size of the schedule group, as FillSpaces is called with it directly.
constexpr size_t kCellBytes = 1024;

int IndexOf(const int32_t* values, int n, int32_t v) {
  for (int i = 0; i < n; ++i)
    if (values[i] == v) return i;
  return -1;
}

// An x outside the table gives 0, so the fill that uses it has no width.
int32_t CellWidth(int32_t x) {
  switch (x) {
    case 20: case 80: return 54;
    case 140: case 210: return 44;
    case 280: return 104;
    case 390: return 124;
    case 520: case 560: return 34;
    default: return 0;
  }
}

void FillCell(int32_t l, int32_t t, int32_t r, int32_t b) {
  RECT rc;
  if (g_screen) FillRect(g_screen->pixels[kSurfBack], SetRect(&rc, l, t, r, b), 170, 120, 120);
}

}  // namespace

void TextSchedule(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row) + 2;
  int c = IndexOf(kColumnX, 8, X);
  // An unknown place is reported but the put goes on: X and Y stay as they are, and only the index
  // falls back to 0.
  if (c < 0) {
    ReportErrorUtf8("TextSchedule 予期オセx");
    c = 0;
  }
  int r = IndexOf(kRowY, 4, Y);
  if (r < 0) {
    ReportErrorUtf8("TextSchedule 予期オセy");
    r = 0;
  }
  const int found = FindSlotAt(0x80001, 32, X, Y);
  // A slot already at this place keeps its cell. Otherwise the cell is counted row by row: X 140
  // and Y 474 give 2 * 8 + 2 = 18.
  const int cell = found >= 0 ? found : r * 8 + c;
  char* buf = ScheduleTexts(static_cast<uint8_t>(cell));
  if (!buf) return;
  FillSpaces(buf, kCellBytes);
  if (!text) text = "";
  if (cell != 0) {
    if (*text == '\0') text = B5("　");
    FillCell(X, Y, X + CellWidth(X), Y + 19);
    // The first column starts a row anew: the texts of columns 2 and 3 are blanked and their areas
    // painted over. It has to be put before those two, or their new texts are lost.
    if (X == 20) {
      const int base = (cell / 8) * 8;
      FillSpaces(ScheduleTexts(static_cast<uint8_t>(base + 2)), kCellBytes);
      FillSpaces(ScheduleTexts(static_cast<uint8_t>(base + 3)), kCellBytes);
      FillCell(140, Y, 184, Y + 19);
      FillCell(210, Y, 254, Y + 19);
    }
  }
  // Exactly the text's bytes; the NUL follows an even text and one space
  // after an odd one. Room is kept for that space and the NUL.
  size_t n = TextLength(text);
  if (n > kCellBytes - 2) n = kCellBytes - 2;
  std::memcpy(buf, text, n);
  // Three bytes put the NUL at index 4, with index 3 still a space from FillSpaces. Four bytes put
  // it at index 4 as well.
  buf[n % 2 ? n + 1 : n] = '\0';
  // A slot that was found already has this position, so only its text changes.
  if (found < 0) PutSlot(0x80001 + cell, 255, 255, 255, 255, 255, 255, 10, X, Y);
  SetOverlayBit(0x80000);
}

void PutBracketName(int32_t column, int32_t row, uint32_t highlight, const char* text) {
  const int32_t X = ScaleToScreen(column * 8 - 4), Y = ScaleToScreen(row + 42);
  const int found = FindSlotAt(kBracketNameSlot, 24, X, Y);
  size_t n = 0;
  if (found >= 0) {
    char* buf = BracketNameTexts(static_cast<uint8_t>(found));
    if (!buf) return;
    n = CopyText(buf, 19, text, 18);
    // Only the face colour is changed in place. Position and shadow stay as they were when the
    // slot was put.
    if (TEXTSLOT* t = SlotRecord(kBracketNameSlot + found)) {
      if (highlight) t->faceR = 50, t->faceG = 120, t->faceB = 255;
      else t->faceR = t->faceG = t->faceB = 255;
    }
  } else {
    uint8_t& ring = g_putRings.bracket;
    char* buf = BracketNameTexts(ring);
    if (!buf) return;
    n = CopyText(buf, 19, text, 18);
    if (highlight) PutSlot(kBracketNameSlot + ring, 50, 120, 255, 255, 255, 255, 10, X, Y);
    else PutSlot(kBracketNameSlot + ring, 255, 255, 255, 255, 255, 255, 10, X, Y);
    // Wraps after 24, so a twenty-fifth new place takes over the first slot and buffer.
    ring = static_cast<uint8_t>((ring + 1) % 24);
  }
  SetOverlayBit(0x100000);
  // The whole name as paint draws it, in the font of the bracket's first
  // slot, so that a new colour is shown on all of it.
  int32_t height = 0;
  // n is the length after the cut to 18 bytes, so the part of a long name that was not stored is
  // not measured.
  const int32_t end = SlotTextEnd(kBracketNameSlot, kBracketNameFont, X, Y, text, n, &height);
  AddDirty(X, Y, end, Y + height);
}
