// The staff roll's seventy lines.
#include "base/report.h"
#include "base/run_home.h"
#include "platform/big5.h"
#include "text/boxed_fields.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

// Seventy bytes of text and the NUL.
constexpr TextSizes<70> k71x70(71);
constexpr int kLines = 70;
constexpr TextSlotId kFirst = 0x400001;

// Declared ahead because Run stores their addresses, while their bodies need g_run, which can only
// follow Run.
void AfterAlloc();
void AfterClear();

struct Run {
  uint8_t staffRollMode = 0;
  uint8_t staffRing = 0;
  TextGroup staffRollGroup{k71x70.v, kLines, nullptr, 70, 71, 72, 0, false, AfterAlloc, AfterClear};
};
RunHome<Run> g_run{RunLayer::kText};

void AfterAlloc() { g_run.staffRollMode = 0; }
void AfterClear() {
  g_run.staffRollMode = 1;
  ClearOverlayBit(0x400000);
}

}  // namespace

uint8_t& g_staffRollMode = g_run.staffRollMode;
TextGroup& g_staffRollGroup = g_run.staffRollGroup;

char* StaffRollTexts(uint8_t op) { return g_staffRollGroup.Run(op); }

uint8_t StaffRollRing() { return g_run.staffRing; }

void TextStaffRoll(int32_t column, int32_t row, const char* text) {
  // In mode 1 a put at this one place begins a new roll.
  if (g_staffRollMode == 1 && PutX(column) == 0 && PutY(row) == 50) g_run.staffRing = 0;
  // The ring alone places the line, 25 pixels apart from 500: ring 3 gives 575.
  const int32_t X = 200, Y = (g_run.staffRing + 20) * 25;
  const size_t len = TextLength(text);
  if (const int i = FindSlotAt(kFirst, kLines, X, Y); i >= 0) {
    // Here a text over 69 bytes is reported but still stored, cut to 70. For a new slot below it
    // is refused, and the ring stays where it is.
    if (len > 69) ReportError("%s", B5("文字數量！"));
    CopyText(g_staffRollGroup.At(i), 71, text, 70);
    // The ring moves on here too, or a roll put again before it scrolled
    // would pile every line into this one slot.
    g_run.staffRing = static_cast<uint8_t>((g_run.staffRing + 1) % kLines);
    return;
  }
  if (len > 69) {
    ReportError("%s", B5("TextStaffRoll 文字數量超過"));
    return;
  }
  char* buf = g_staffRollGroup.At(g_run.staffRing);
  if (!buf) return;
  CopyText(buf, 71, text);
  PutSlot(kFirst + g_run.staffRing, 255, 255, 255, 255, 255, 255, 9, X, Y);
  g_run.staffRing = static_cast<uint8_t>((g_run.staffRing + 1) % kLines);
}

void ScrollStaffRollSlots() {
  SetOverlayBit(0x400000);
  TEXTSLOT last;
  GetMyText(&last, kFirst + kLines - 1);
  // In mode 1 the roll rests once its last line reaches 280. That line starts at 89 * 25 = 2225,
  // which is 389 calls of 5 pixels.
  if (g_staffRollMode == 1 && last.y <= 280) return;
  for (int i = 0; i < kLines; ++i)
    if (TEXTSLOT* t = SlotRecord(kFirst + i)) t->y -= 5;
  RECT r;
  // Black over the whole strip, so the lines leave no trace at their old height.
  if (g_screen) FillRect(g_screen->pixels[kSurfBack], SetRect(&r, 100, 0, 700, 600), 0, 0, 0);
}
