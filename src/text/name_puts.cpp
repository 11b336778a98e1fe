// The new-game group: keyboard labels, new-game lines and the name fields.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "base/report.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// Must equal the first six entries of kNewGameSizes, because WriteIntoRow bounds its copy with
// this constant and not with SizeOf.
constexpr size_t kRowBytes49 = 49;
// These are ops, not buffer indexes. NewGameBufferIndex turns them into indexes 6 to 11 (8 gives
// 6, 14 gives 11) before At or SizeOf can use them.
constexpr uint8_t kFieldA = 8, kFieldB = 9, kMessage = 10, kYear1 = 12, kYear2 = 13, kBirthday = 14;

// Writes the text's bytes (no NUL) into a keyboard row at offset, never over
// the row's NUL. Returns the bytes written, or -1 when the place is outside.
int WriteIntoRow(char* row, uint32_t offset, const char* text) {
  // Byte 48 holds the NUL, so 47 is the last offset taken. Column 16 in PutNameKeyLabel wraps to
  // offset 255 and is turned away here.
  if (!row || offset >= kRowBytes49 - 1) return -1;
  size_t n = TextLength(text);
  if (n > kRowBytes49 - 1 - offset) n = kRowBytes49 - 1 - offset;
  if (n) std::memcpy(row + offset, text, n);
  return static_cast<int>(n);
}

void BlankField(uint8_t op) {
  const int i = NewGameBufferIndex(op);
  FillSpaces(g_newGameGroup.At(i), g_newGameGroup.SizeOf(i));
}

// Where in keyboard row 1 a new-game line's text goes, by its column.
uint32_t NewGameLineOffset(int32_t column) { return column == 51 ? 16 : column == 42 ? 8 : column == 34 ? 4 : 0; }

}  // namespace

void PutNameKeyLabel(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row);
  // Row 225 is keyboard row 0 and every 20 more is the next: 265 gives 2. The division truncates
  // toward zero, so 206 to 224 give row 0 as well.
  const int32_t r = (row - 225) / 20;
  const uint8_t offset = static_cast<uint8_t>(column - 17);
  if (r < 0 || r > 5) return;  // no such keyboard row
  char* buf = NewGameTexts(static_cast<uint8_t>(r));
  if (!buf) return;
  BlankField(kFieldA);
  if (WriteIntoRow(buf, offset, text) < 0) return;
  TextSlotId id;
  // Rows 0 to 4 own twelve slots each, one for every four bytes: row 2 with offset 8 gives
  // 0x40000001 + 24 + 2. The last row starts at 0x4000003D and counts eights up to offset 32, then
  // fours.
  if (r < 5) id = 0x40000001 + 12 * r + offset / 4;
  else if (offset % 8 == 0 && offset <= 32) id = 0x4000003D + offset / 8;
  else id = 0x4000003D + offset / 4;
  // The colours come from the first slot, so whatever was last put there decides the look of this
  // label.
  TEXTSLOT model;
  GetMyText(&model, 0x40000001);
  PutSlot(id, model.faceR, model.faceG, model.faceB, model.shadowR, model.shadowG, model.shadowB,
          model.s, X, Y);
  g_newGameLineMode = 0;
  AddDirty(130, 200, 662, 527);
}

void PutNewGameLine(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row);
  char* buf = NewGameTexts(1);
  if (!buf) return;
  // Sets the look of the first slot, which PutNameKeyLabel later takes as its model.
  PutSlot(0x40000001, 50, 40, 15, 255, 120, 240, 10, 0, 0);
  g_newGameLineMode = 1;
  BlankField(kFieldA);
  const uint32_t offset = NewGameLineOffset(column);
  WriteIntoRow(buf, offset, text);
  // Every line shares keyboard row 1, so the column alone picks the slot: column 42 gives offset 8
  // and slot 0x4000000F.
  PutSlot(0x4000000D + offset / 4, 50, 40, 15, 255, 120, 240, 10, X, Y);
}

// Replaces one part of a fixed layout: bytes 0 to 3, 6 to 7 or 10 to 11. The bytes between the
// parts and the NUL are left as they stand, and no slot is put.
void PutNewGameField(int32_t, int32_t, const char* text, uint32_t selector) {
  char* buf = NewGameTexts(kBirthday);
  if (!buf) return;
  size_t at = 0, bytes = 0;
  switch (selector) {
    case 2: at = 0, bytes = 4; break;
    case 1: at = 6, bytes = 2; break;
    case 0: at = 10, bytes = 2; break;
    default: return;
  }
  const size_t n = TextLength(text);
  if (n) std::memcpy(buf + at, text, n < bytes ? n : bytes);
}

void PutNewGameYears() {
  char* a = NewGameTexts(kYear1);
  char* b = NewGameTexts(kYear2);
  if (!a || !b) return;
  // The size 5 counts the NUL, so a four-digit year just fits. One slot is put for both years.
  std::snprintf(a, 5, "%d", 1659);
  std::snprintf(b, 5, "%d", 1660);
  PutSlot(16, 255, 255, 255, 255, 255, 255, 6, 160, 331);
}

void PutNameEntryMessage(int32_t x, int32_t y, const char* format, ...) {
  const int32_t X = ScaleToScreen(x), Y = ScaleToScreen(y);
  const int i = NewGameBufferIndex(kMessage);
  char* buf = g_newGameGroup.At(i);
  if (!buf || !format) return;
  const size_t size = g_newGameGroup.SizeOf(i);
  // Has to be at least as large as the message buffer (51 bytes), since that size is the bound
  // given to FormatBounded.
  char text[64];
  va_list args;
  va_start(args, format);
  const size_t n = FormatBounded(text, size, format, args);
  va_end(args);
  // Blanked first, so a shorter message leaves nothing of the longer one.
  FillSpaces(buf, size);
  // Copies no NUL: the spaces and the closing NUL from FillSpaces stay behind the message.
  std::memcpy(buf, text, n);
  if (TEXTSLOT* slot = SlotRecord(1)) {
    slot->x = X;
    slot->y = Y;
  }
  AddDirty(X, Y, X + 10 * static_cast<int32_t>(n), Y + 20);
}

void PutNameFieldA(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row);
  const int i = NewGameBufferIndex(kFieldA);
  char* buf = g_newGameGroup.At(i);
  if (!buf) return;
  const size_t n = CopyText(buf, g_newGameGroup.SizeOf(i), text);
  PutSlot(4, 160, 140, 80, 255, 240, 200, 10, X, Y);
  // The width follows the bytes really stored, after the cut to 12: five bytes mark 70 pixels.
  AddDirty(X, Y, X + 14 * static_cast<int32_t>(n), Y + 24);
}

int32_t NameFieldTextEnd(const char* text, size_t bytes) {
  return SlotTextEnd(kNameFieldSlot, kNameFieldFont, 304, 240, text, bytes);
}

void PutNameFieldB(int32_t column, int32_t, const char* text) {
  // Two columns make one 22-pixel cell, so column 36 gives 2 * 22 + 304 = 348. The row argument
  // plays no part.
  const int32_t X = (column - 32) / 2 * 22 + 304, Y = 240;
  const int i = NewGameBufferIndex(kFieldB);
  char* buf = g_newGameGroup.At(i);
  if (!buf) return;
  CopyText(buf, g_newGameGroup.SizeOf(i), text);
  PutSlot(kNameFieldSlot, 160, 140, 80, 255, 240, 200, 10, X, Y);
  AddDirty(X, 240, X + 20, 260);
}
