/*
 * Keeps lists of variable-length cel records in memory banks and draws them by number. There is no
 * index: Walk starts at the list's first byte and steps over each header and payload, so
 * SelectCelBank must have set the list bounds first. To draw, TakeRecord loads a record's
 * rectangle and payload into the shared cel registers, and Draw picks the blit that works from
 * them. CaptureCel appends at the list's end, and TruncateCelList cuts the list by writing an end
 * mark.
 */
#include "gfx/cels.h"

#include "base/data_files.h"
#include "base/run_home.h"
#include "base/work_memory.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"

namespace {

struct Run {
  int16_t celRect[4] = {};
  uint16_t celCaptureSize = 0;
  uint8_t* celCaptureEnd = nullptr;
  uint16_t celPutMode = 0;
  uint16_t celMaskMode = 0;
  // The list is the half-open range from start to end, the whole of the selected bank rather than
  // just the part in use.
  uint8_t* celListStart = nullptr;
  uint8_t* celListEnd = nullptr;
  // Set to the list start on selecting or clearing, to the new record after a capture and to the
  // new end mark after a truncation. Walks do not start from it.
  uint8_t* celCursor = nullptr;
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

// The registers are references bound to the fields of g_run, so cels.h can offer them as plain
// names while their storage stays in one Run.
int16_t (&g_celRect)[4] = g_run.celRect;
uint16_t& g_celCaptureSize = g_run.celCaptureSize;
uint8_t*& g_celCaptureEnd = g_run.celCaptureEnd;
uint16_t& g_celPutMode = g_run.celPutMode;
uint16_t& g_celMaskMode = g_run.celMaskMode;
uint8_t*& g_celListStart = g_run.celListStart;
uint8_t*& g_celListEnd = g_run.celListEnd;
uint8_t*& g_celCursor = g_run.celCursor;

namespace {

// A bounds-checked view of one record of the current list.
struct Record {
  uint8_t* at;
  size_t room;  // bytes from at to the list end
  // Built byte by byte, so neither alignment nor the host's byte order matters: bytes 34 12 read
  // as 0x1234. Word and SetWord do not test room; the caller must.
  uint16_t Word(size_t i) const {
    return static_cast<uint16_t>(at[2 * i] | (at[2 * i + 1] << 8));
  }
  void SetWord(size_t i, uint16_t v) {
    at[2 * i] = static_cast<uint8_t>(v);
    at[2 * i + 1] = static_cast<uint8_t>(v >> 8);
  }
  // A record is whole when its header and payload lie inside the bank and
  // its kind is not the end mark.
  bool Whole() const {
    // The room test comes first because the Word calls read the header. A payload of 100 bytes
    // needs 112 bytes of room.
    return room >= kCelHeader && Word(0) != kCelEnd && kCelHeader + Word(5) <= room;
  }
};

size_t ListSize() {
  return g_celListStart && g_celListEnd > g_celListStart
             ? static_cast<size_t>(g_celListEnd - g_celListStart)
             : 0;
}

Record At(size_t offset) {
  const size_t size = ListSize();
  // An offset at or past the end gets room 0, so Whole fails before it reads any memory. An unset
  // list behaves the same way.
  return {g_celListStart + offset, offset < size ? size - offset : 0};
}

// Walks up to n records from the list start (n < 0: 65536). Returns the
// offset reached; end is set when the walk met the end of the list.
size_t Walk(int32_t n, bool& end, uint32_t& walked) {
  const uint32_t limit = n < 0 ? 65536u : static_cast<uint32_t>(n);
  size_t offset = 0;
  walked = 0;
  end = false;
  for (;; ++walked) {
    const Record r = At(offset);
    // Tested before the limit, so a number equal to the record count reports the end: with three
    // records, n = 2 stops on the last and n = 3 sets end with walked at 3.
    if (!r.Whole()) {
      end = true;
      return offset;
    }
    if (walked == limit) return offset;
    // Each step moves at least the 12 header bytes, even for an empty payload, so the walk cannot
    // stall.
    offset += kCelHeader + r.Word(5);
  }
}

// Record n for a draw, with the cel registers taking its rectangle and
// payload; null when there is no such record.
const Record* TakeRecord(int32_t n, Record& out) {
  if (!g_celListStart) return nullptr;
  bool end;
  uint32_t walked;
  const size_t offset = Walk(n, end, walked);
  // Failing here leaves the cel registers as they were.
  if (end) return nullptr;
  out = At(offset);
  for (int i = 0; i < 4; ++i) g_celRect[i] = static_cast<int16_t>(out.Word(1 + i));
  g_celData = out.at + kCelHeader;
  g_celDataSize = out.Word(5);
  return &out;
}

void Draw(const Record& r) {
  // Packed data records draw nothing here; DrawAndCel and UnpackCel handle that kind.
  switch (r.Word(0)) {
    case kCelPlain: RestoreCelRect(); break;
    case kCelPacked:
      if (g_celPutMode == 0) PutPackedCel();
      else if (g_celPutMode == 1) OrPackedCel();
      else if (g_celPutMode == 2) OrPackedCelAll();
      break;
    default: break;
  }
}

}  // namespace

// A bank number out of range leaves both outputs untouched. A bank without memory still succeeds,
// with null for both.
uint32_t GetCelBankRange(uint16_t bank, uint8_t** start, uint8_t** end) {
  if (bank >= kCelBankCount) return 1;
  if (start) *start = g_celBankBase[bank];
  if (end) *end = g_celBankBase[bank] ? g_celBankBase[bank] + g_celBankSize[bank] : nullptr;
  return 0;
}

void SelectCelBank(uint16_t bank) {
  if (GetCelBankRange(bank, &g_celListStart, &g_celListEnd) != 0) return;
  g_celCursor = g_celListStart;
}

void ClearCelList() {
  g_celCursor = g_celListStart;
  if (ListSize() >= 2) At(0).SetWord(0, kCelEnd);
}

uint32_t CaptureCel(int16_t x, int16_t y, uint16_t width, uint16_t height) {
  // The rectangle reaches CaptureCelRect through the registers, so it is set first, and it stays
  // changed when the capture fails.
  g_celRect[0] = x;
  g_celRect[1] = y;
  g_celRect[2] = static_cast<int16_t>(width);
  g_celRect[3] = static_cast<int16_t>(height);
  if (!g_celListStart) return 1;
  bool end;
  uint32_t walked;
  const size_t offset = Walk(-1, end, walked);
  Record r = At(offset);
  // A 20 by 50 cel takes 4000 bytes and needs 4014 of room with header and end mark. The payload
  // is held to 0xFFFF because its size is stored in one 16-bit word.
  const size_t size = static_cast<size_t>(width) * height * 4;
  // The record, its payload and the new end mark must all fit in the bank.
  if (size == 0 || size > 0xFFFF || r.room < kCelHeader + size + 2) return 1;
  if (CaptureCelRect(r.at + kCelHeader, size) != 0) return 1;
  r.SetWord(1, static_cast<uint16_t>(x));
  r.SetWord(2, static_cast<uint16_t>(y));
  r.SetWord(3, width);
  r.SetWord(4, height);
  r.SetWord(5, g_celCaptureSize);
  At(offset + kCelHeader + size).SetWord(0, kCelEnd);
  // The kind is written last: where the walk stopped at an end mark, that mark still closes the
  // list until the header, payload and new end mark are in place.
  r.SetWord(0, kCelPlain);
  g_celDataSize = g_celCaptureSize;
  g_celCursor = r.at;
  return 0;
}

uint32_t FindCel(int32_t n, uint8_t** record, uint32_t* index) {
  bool end;
  uint32_t walked;
  const size_t offset = Walk(n, end, walked);
  // Even on failure this gives the place where the walk stopped and the number of records passed;
  // FindCelStrict then gives the list start and 0.
  if (record) *record = g_celListStart ? g_celListStart + offset : nullptr;
  if (index) *index = walked;
  return end ? 1 : 0;
}

uint32_t FindCelStrict(int32_t n, uint8_t** record, uint32_t* index) {
  if (index) *index = 0;
  if (record) *record = g_celListStart;
  bool end;
  uint32_t walked;
  const size_t offset = Walk(n, end, walked);
  if (end || !g_celListStart) return 1;
  if (record) *record = g_celListStart + offset;
  if (index) *index = walked;
  return 0;
}

uint32_t RestoreCel(int32_t n) {
  Record r{};
  if (!TakeRecord(n, r)) return 1;
  Draw(r);
  return 0;
}

uint32_t PutCelAt(int32_t n, int16_t x, int16_t y) {
  Record r{};
  if (!TakeRecord(n, r)) return 1;
  // Must follow TakeRecord, which loads the stored position. The record in the bank keeps its own.
  g_celRect[0] = x;
  g_celRect[1] = y;
  Draw(r);
  return 0;
}

uint32_t PutCelOffset(int32_t n) {
  // The caller leaves the offset in the registers, and it is saved before TakeRecord overwrites
  // them. An offset of (5, -10) on a record at (100, 40) draws at (105, 30).
  const int16_t x = g_celRect[0], y = g_celRect[1];
  Record r{};
  if (!TakeRecord(n, r)) return 1;
  g_celRect[0] = static_cast<int16_t>(x + g_celRect[0]);
  g_celRect[1] = static_cast<int16_t>(y + g_celRect[1]);
  Draw(r);
  return 0;
}

void TruncateCelList(int32_t n) {
  uint8_t* record = nullptr;
  // With n = 3, records 0 to 2 stay. An n beyond the list leaves record at the list start, so the
  // whole list is emptied.
  FindCelStrict(n, &record, nullptr);
  if (!record) return;
  const size_t offset = static_cast<size_t>(record - g_celListStart);
  if (At(offset).room >= 2) At(offset).SetWord(0, kCelEnd);
  g_celCursor = record;
}

uint32_t LoadCelRect(int32_t n) {
  uint8_t* record = nullptr;
  if (FindCelStrict(n, &record, nullptr) == 0) {
    const Record r = At(static_cast<size_t>(record - g_celListStart));
    // Only the rectangle is loaded; the payload registers keep their values.
    for (int i = 0; i < 4; ++i) g_celRect[i] = static_cast<int16_t>(r.Word(1 + i));
  }
  return 1;
}

uint32_t DrawAndCel(int32_t n) {
  uint8_t* record = nullptr;
  if (FindCelStrict(n, &record, nullptr) != 0) return 1;
  const Record r = At(static_cast<size_t>(record - g_celListStart));
  if (r.Word(0) != kCelPackedData) return 1;
  // Only the size comes from the record. The position is whatever the registers hold, so the
  // caller sets it beforehand.
  g_celRect[2] = static_cast<int16_t>(r.Word(3));
  g_celRect[3] = static_cast<int16_t>(r.Word(4));
  g_celData = r.at + kCelHeader;
  g_celDataSize = r.Word(5);
  g_andPlaneSelect = 15;
  AndPackedCel();
  return 1;
}

uint32_t UnpackCel(int32_t n, uint8_t* destination, size_t capacity) {
  uint8_t* record = nullptr;
  if (!destination || FindCelStrict(n, &record, nullptr) != 0) return 1;
  const Record r = At(static_cast<size_t>(record - g_celListStart));
  if (r.Word(0) != kCelPackedData) return 1;
  // UnpackWords gets its source through these two registers; the cel rectangle is not touched.
  g_celData = r.at + kCelHeader;
  g_celDataSize = r.Word(5);
  UnpackWords(destination, capacity);
  return 1;
}

void SetCelPutMode(uint16_t mode) { g_celPutMode = mode; }
// Only exactly 1 turns the mode on; any other value, such as 2, turns it off.
void SetCelMaskMode(int32_t on) { g_celMaskMode = on == 1 ? 1 : 0; }
