/*
 * Keeps the paint-time text records in one table and finds them by sparse ids. An id passes
 * through TextSlotIndex, which picks a bucket by the id's bit width, finds the range in it and
 * adds the id's distance from the range start to the range's first index. SetMyText and GetMyText
 * go through that lookup, PutSlot packs separate bytes for SetMyText, and SlotTextEnd reads a
 * record back to build the font it measures with. The table and the two mode bytes share one state
 * object, while the overlay bits live in the screen's own flag word.
 */
#include "text/text_slots.h"

#include <array>
#include <bit>
#include <cstring>

#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "platform/big5.h"

plat::FontParams PaintFont(int32_t height, int32_t width) {
  static const char* const ming = B5("細明體");
  return {height, width, 900, ming};
}

// With s = 8 the rules give 16 x 8, 16 x 0, 14 x 8, 14 x 0 and 17 x 16, height by width. A value
// outside the enum ends up with the TwoS font.
plat::FontParams SlotFont(const TEXTSLOT& slot, FontRule rule) {
  const int32_t s = slot.s;
  switch (rule) {
    case FontRule::TwoS_S: return PaintFont(2 * s, s);
    case FontRule::TwoS: return PaintFont(2 * s, 0);
    case FontRule::TwoSm2_S: return PaintFont(2 * s - 2, s);
    case FontRule::TwoSm2: return PaintFont(2 * s - 2, 0);
    case FontRule::TwoSp1_TwoS: return PaintFont(2 * s + 1, 2 * s);
  }
  return PaintFont(2 * s, 0);
}

int32_t SlotTextEnd(TextSlotId id, FontRule rule, int32_t x, int32_t y, const char* text,
                    size_t bytes, int32_t* height) {
  TEXTSLOT slot;
  GetMyText(&slot, id);
  const plat::FontParams font = SlotFont(slot, rule);
  if (height) *height = font.height;
  return plat::DrawBig5Text(nullptr, {}, plat::CreateTextFont(font), x, y, text, bytes, 0, 0, 0);
}

namespace {

struct IdRange {
  TextSlotId first, last;
  int index;
};

// Tested in this order; ids 0x4000003F..41 fall on 63..65, shared with
// ids 4, 8 and 16.
constexpr IdRange kRanges[] = {
    {1, 1, 0},
    {0x40000001, 0x40000041, 1},
    {4, 4, 63},
    {8, 8, 64},
    {16, 16, 65},
    {64, 67, 66},
    {128, 128, 70},
    {256, 256, 71},
    {513, 518, 72},
    {1025, 1029, 78},
    {2049, 2064, 83},
    {4097, 4112, 99},
    {8193, 8208, 115},
    {16384, 16384, 131},
    {32768, 32768, 132},
    {0x10001, 0x10027, 133},
    {0x20001, 0x20027, 172},
    {0x40001, 0x40007, 211},
    {0x80001, 0x80020, 218},
    {0x100001, 0x100018, 250},
    {0x200001, 0x200005, 274},
    {0x800001, 0x800002, 279},
    {0x400001, 0x400046, 281},
    {0x1000001, 0x100000A, 351},
    {0x2000001, 0x2000046, 361},
    {0x4000001, 0x400003C, 431},
    {0x8000001, 0x800000A, 491},
    {0x10000001, 0x10000014, 501},
    {0x20000001, 0x20000001, 521},
    {0x10028, 0x10050, 522},
    {0x20028, 0x20050, 563},
};

// The ranges by the bit width of their ids: every range keeps one width,
// no two share an id, so the ranges of an id's width are the only ones to
// try, in any order.
constexpr int kNoRange = -1;
struct WidthBucket {
  int8_t range[2] = {kNoRange, kNoRange};
};
// 33 buckets cover the widths 0 to 32 of a 32-bit id. Ranges 0x10001.. and 0x10028.. both have
// width 17 and fill the two places of bucket 17.
constexpr std::array<WidthBucket, 33> MakeBuckets() {
  std::array<WidthBucket, 33> buckets{};
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    WidthBucket& b = buckets[std::bit_width(kRanges[i].first)];
    b.range[b.range[0] == kNoRange ? 0 : 1] = static_cast<int8_t>(i);
  }
  return buckets;
}
// Guards edits of kRanges at compile time: a range that spans two widths or overlaps another
// fails. So does a third range of one width, because it overwrites the second place in its bucket
// and the count of held ranges comes out short.
constexpr bool BucketsHoldEveryRange() {
  for (size_t i = 0; i < std::size(kRanges); ++i) {
    if (std::bit_width(kRanges[i].first) != std::bit_width(kRanges[i].last)) return false;
    for (size_t j = 0; j < i; ++j)
      if (kRanges[i].first <= kRanges[j].last && kRanges[j].first <= kRanges[i].last) return false;
  }
  size_t held = 0;
  for (const WidthBucket& b : MakeBuckets()) held += (b.range[0] != kNoRange) + (b.range[1] != kNoRange);
  return held == std::size(kRanges);
}
static_assert(BucketsHoldEveryRange());
constexpr std::array<WidthBucket, 33> kBuckets = MakeBuckets();

struct Run {
  TEXTSLOT textSlots[kTextSlotCount] = {};
  uint8_t newGameLineMode = 0;
  // No item is highlighted until a menu says so.
  uint8_t menuTextMode = 0xFF;
};
RunHome<Run> g_run{RunLayer::kText};

}  // namespace

TEXTSLOT (&g_textSlots)[kTextSlotCount] = g_run.textSlots;
uint8_t& g_newGameLineMode = g_run.newGameLineMode;

// Id 0x10028 has width 17, misses 0x10001..0x10027 and matches the second range, giving 522. The
// highest index is 603, for 0x20050. Id 0 lands in an empty bucket and gives -1.
int TextSlotIndex(TextSlotId id) {
  for (const int8_t i : kBuckets[std::bit_width(id)].range) {
    // MakeBuckets fills place 0 first, so an empty place means nothing follows it.
    if (i == kNoRange) break;
    const IdRange& r = kRanges[i];
    if (id >= r.first && id <= r.last) return static_cast<int>(id - r.first) + r.index;
  }
  return -1;
}

void SetMyText(uint32_t colours, uint32_t sizeByte, int32_t x, int32_t y, TextSlotId id) {
  const int i = TextSlotIndex(id);
  // An unmapped id is dropped silently here, whereas GetMyText reports it and falls back to slot
  // 0.
  if (i < 0) return;
  if (i >= kTextSlotCount) {
    ReportError("%s", B5("SetMyText數值超過"));
    return;
  }
  TEXTSLOT& t = g_textSlots[i];
  t.faceR = static_cast<uint8_t>(colours);
  t.faceG = static_cast<uint8_t>(colours >> 8);
  t.faceB = static_cast<uint8_t>(colours >> 16);
  t.shadowR = static_cast<uint8_t>(colours >> 24);
  t.shadowG = static_cast<uint8_t>(sizeByte);
  t.shadowB = static_cast<uint8_t>(sizeByte >> 8);
  t.s = static_cast<uint8_t>(sizeByte >> 16);
  t.x = x;
  t.y = y;
}

TEXTSLOT* GetMyText(TEXTSLOT* out, TextSlotId id) {
  int i = TextSlotIndex(id);
  if (i < 0) {
    ReportError(B5("GetMyText未設定 %x"), id);
    i = 0;
  } else if (i >= kTextSlotCount) {
    ReportError("%s", B5("GetMyText數值超過"));
    i = 0;
  }
  if (out) *out = g_textSlots[i];
  return out;
}

void PutSlot(TextSlotId id, uint8_t faceR, uint8_t faceG, uint8_t faceB, uint8_t shadowR,
             uint8_t shadowG, uint8_t shadowB, uint8_t s, int32_t x, int32_t y) {
  // The cast keeps the top byte's shift unsigned, since a uint8_t would otherwise be promoted to
  // int.
  const uint32_t colours = faceR | faceG << 8 | faceB << 16 | static_cast<uint32_t>(shadowR) << 24;
  const uint32_t size = shadowG | shadowB << 8 | s << 16;
  SetMyText(colours, size, x, y, id);
}

TEXTSLOT* SlotRecord(TextSlotId id) {
  const int i = TextSlotIndex(id);
  return i >= 0 && i < kTextSlotCount ? &g_textSlots[i] : nullptr;
}

// On a miss lastS holds the s of slot first + count - 1; with a count of 0 it is left untouched.
int FindSlotAt(TextSlotId first, int count, int32_t x, int32_t y, uint8_t* lastS) {
  for (int i = 0; i < count; ++i) {
    TEXTSLOT t;
    GetMyText(&t, first + i);
    if (lastS) *lastS = t.s;
    if (t.x == x && t.y == y) return i;
  }
  return -1;
}

uint8_t MenuTextMode(uint8_t mode) {
  if (mode != 240) g_run.menuTextMode = mode;
  return g_run.menuTextMode;
}

void SetOverlayBit(uint32_t bit) {
  if (g_screen && g_screen->overlayFlags) *g_screen->overlayFlags |= bit;
}

void ClearOverlayBit(uint32_t bit) {
  if (g_screen && g_screen->overlayFlags) *g_screen->overlayFlags &= ~bit;
}

uint32_t OverlayFlags() {
  return g_screen && g_screen->overlayFlags ? *g_screen->overlayFlags : 0;
}
