// Boxed text fields: map labels, name plates, the table cells and the money
// field. Each is a ring of slots reused by position.
#include <cstring>

#include "base/run_home.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// Each size is the field's maxBytes plus one for the NUL: 30, 20, 4 and 6 bytes of text. k5x70
// also serves the smaller table groups and the single money text, so a change to it reaches four
// groups.
constexpr TextSizes<2> k31x2(31);
constexpr TextSizes<10> k21x10(21);
constexpr TextSizes<70> k5x70(5);
constexpr TextSizes<20> k7x20(7);

// The impossible position and zero length make the first amount cover just its own width.
struct MoneyShown {
  int32_t x = -1, y = -1;
  size_t length = 0;
};
// The buffers a run allocates and frees, each field's next slot and the
// amount now burned in at the money field's place.
struct Run {
  TextGroup mapLabelGroup{k31x2.v, 2, nullptr, 2, 3, 4, 0, false};
  TextGroup plateGroup{k21x10.v, 10, nullptr, 10, 11, 12, 0, false};
  TextGroup tableAGroup{k5x70.v, 70, nullptr, 70, 71, 72, 0, false};
  TextGroup tableDigitGroup{k5x70.v, 60, nullptr, 60, 61, 62, 0, false};
  TextGroup tableNumberGroup{k5x70.v, 10, nullptr, 10, 11, 12, 0, false};
  TextGroup tableWordGroup{k7x20.v, 20, nullptr, 20, 21, 22, 0, false};
  TextGroup moneyGroup{k5x70.v, 1, nullptr, 1, 2, 3, 0, false};
  uint8_t mapLabelRing = 0, plateRing = 0, tableARing = 0, tableDigitRing = 0, tableNumberRing = 0,
          tableWordRing = 0;
  MoneyShown moneyShown;
};
RunHome<Run> g_run{RunLayer::kText};

// What sets one boxed field apart from another, so that PutField can serve them all. group and
// ring are references into g_run, so a constant Field still advances the live ring.
struct Field {
  TextGroup& group;
  uint8_t& ring;
  TextSlotId first;
  uint32_t bit;
  size_t maxBytes;
  bool keepS;  // s as stored; else 6
  bool shadowBlack;
  int32_t dirtyW, dirtyH;  // 0: no dirty rectangle
};

// A field's slot ids follow directly on its overlay bit: bit 0x800000, first slot 0x800001, and
// ring position r is first + r. The two must be changed together.
constexpr Field kMapLabels{g_run.mapLabelGroup, g_run.mapLabelRing, 0x800001, 0x800000, 30, true, true, 0, 0};
constexpr Field kPlates{g_run.plateGroup, g_run.plateRing, 0x1000001, 0x1000000, 20, true, true, 10, 20};
constexpr Field kTableA{g_run.tableAGroup, g_run.tableARing, 0x2000001, 0x2000000, 4, false, false, 6, 12};
constexpr Field kTableDigits{g_run.tableDigitGroup, g_run.tableDigitRing, 0x4000001, 0x4000000, 4, false, false, 8, 12};
constexpr Field kTableNumbers{g_run.tableNumberGroup, g_run.tableNumberRing, 0x8000001, 0x8000000, 4, false, false, 8, 12};
constexpr Field kTableWords{g_run.tableWordGroup, g_run.tableWordRing, 0x10000001, 0x10000000, 6, false, false, 8, 12};

// Writes a text at a position, reusing the slot already there or else taking the next one in the
// ring. Once the ring has gone round, a new position replaces the slot that was taken longest ago.
void PutField(const Field& f, int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column), Y = PutY(row);
  const int count = f.group.count;
  uint8_t s = 0;
  // Without this search, redrawing one cell would use up a ring slot each time and push out texts
  // at other positions.
  const int found = FindSlotAt(f.first, count, X, Y, &s);
  if (found >= 0) {
    char* buf = f.group.At(found);
    // A group without buffers makes the call do nothing: no slot, overlay bit or dirty rectangle
    // is set.
    if (!buf) return;
    // Only the text changes on reuse; the slot keeps its position and colours, and the ring does
    // not move.
    CopyText(buf, f.group.SizeOf(found), text, f.maxBytes);
  } else {
    char* buf = f.group.At(f.ring);
    if (!buf) return;
    CopyText(buf, f.group.SizeOf(f.ring), text, f.maxBytes);
    const uint8_t sh = f.shadowBlack ? 0 : 255;
    PutSlot(f.first + f.ring, 255, 255, 255, sh, sh, sh, f.keepS ? s : 6, X, Y);
    // With 70 slots, position 69 is followed by 0. The step comes after PutSlot, which needs the
    // position just written.
    f.ring = static_cast<uint8_t>((f.ring + 1) % count);
  }
  SetOverlayBit(f.bit);
  if (f.dirtyW) {
    // Measures the text as it was cut, not as it was passed: "12345" in a digit cell counts 4
    // bytes, so the rectangle is 8 * 4 = 32 pixels wide.
    const int32_t len = static_cast<int32_t>(TextLength(text) < f.maxBytes ? TextLength(text) : f.maxBytes);
    AddDirty(X, Y, X + f.dirtyW * len, Y + f.dirtyH);
  }
}

}  // namespace

// The groups live in g_run; these references give other code plain names for the same objects.
TextGroup& g_mapLabelGroup = g_run.mapLabelGroup;
TextGroup& g_plateGroup = g_run.plateGroup;
TextGroup& g_tableAGroup = g_run.tableAGroup;
TextGroup& g_tableDigitGroup = g_run.tableDigitGroup;
TextGroup& g_tableNumberGroup = g_run.tableNumberGroup;
TextGroup& g_tableWordGroup = g_run.tableWordGroup;
TextGroup& g_moneyGroup = g_run.moneyGroup;

char* MapLabelTexts(uint8_t op) { return g_mapLabelGroup.Run(op); }
char* PlateTexts(uint8_t op) { return g_plateGroup.Run(op); }
char* TableTextsA(uint8_t op) { return g_tableAGroup.Run(op); }
char* TableDigitTexts(uint8_t op) { return g_tableDigitGroup.Run(op); }
char* TableNumberTexts(uint8_t op) { return g_tableNumberGroup.Run(op); }
char* TableWordTexts(uint8_t op) { return g_tableWordGroup.Run(op); }
char* MoneyText(uint8_t op) { return g_moneyGroup.Run(op); }

void PutMapLabel(int32_t column, int32_t row, const char* text) { PutField(kMapLabels, column, row, text); }
void PutPlateText(int32_t column, int32_t row, const char* text) { PutField(kPlates, column, row, text); }
// The cell holds four bytes and its NUL: a longer text is cut.
void PutTableCellA(int32_t column, int32_t row, const char* text) { PutField(kTableA, column, row, text); }
void PutTableDigits(int32_t column, int32_t row, const char* text) { PutField(kTableDigits, column, row, text); }
void PutTableNumber(int32_t column, int32_t row, const char* text) { PutField(kTableNumbers, column, row, text); }
void PutTableWord(int32_t column, int32_t row, const char* text) { PutField(kTableWords, column, row, text); }

// There is one money slot and no ring, so a new amount replaces the old one wherever it stood.
void PutMoneyText(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column) + 4, Y = PutY(row) + 8;
  char* buf = MoneyText(0);
  if (!buf) return;
  // Four bytes and the NUL fill the five-byte buffer exactly.
  const size_t n = CopyText(buf, 5, text, 4);
  PutSlot(0x20000001, 255, 255, 255, 0, 0, 0, 10, X, Y);
  SetOverlayBit(0x20000000);
  // The background covers the amount drawn before as well, so that a
  // shorter amount leaves no old digits behind.
  MoneyShown& old = g_run.moneyShown;
  // If "1234" is followed by "56" at the same place, cover is 4 and the fill is 44 pixels wide,
  // not 22. At a new position the old length has no bearing, and only the new text's width is
  // filled.
  const size_t cover = old.x == X && old.y == Y && old.length > n ? old.length : n;
  // Records the new length rather than the covered one, since the old digits are gone after this
  // fill. It has to follow the computation of cover, which still reads the previous values.
  old = {X, Y, n};
  RECT r;
  if (g_screen)
    FillRect(g_screen->pixels[kSurfBack],
             SetRect(&r, X, Y, X + 11 * static_cast<int32_t>(cover), Y + 20), 130, 0, 0);
}
