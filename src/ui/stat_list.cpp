// The stat list: one global place (column, 8-pixel row, first and count)
// over the rows of the selected person (g_statRows, g_statCount). Bit 0 of
// a row's word 5 marks it as shown; the list rewrites it on every scroll.
#include "ui/stat_list.h"

#include "gfx/pic_kind.h"
#include "base/pump.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/run_home.h"
#include "gfx/wrappers.h"
#include "sim/data_area.h"
#include "sim/sinks.h"
#include "ui/panel_digits.h"
#include "ui/param_list.h"
#include "ui/schedule_grid.h"
#include "text/text_puts.h"
#include "ui/windows.h"

namespace {

constexpr uint16_t kLowestY = 48;
constexpr size_t kLabelBytes = 10;
constexpr uint32_t kWordLabel = 0, kWordValue = 1, kWordFlags = 5;
constexpr uint16_t kShownBit = 1;
constexpr uint32_t kFlashTicks = 10;
constexpr int32_t kTroughWidth = 104;

struct Place {
  uint16_t x = 0, y = 0, first = 0, count = 25, last = 24;
};

struct Run {
  uint16_t statRow = 0;
  Place list;
};
RunHome<Run> g_run{RunLayer::kUi};

uint16_t Rows() { return g_statCount; }
uint16_t Word(uint16_t row, uint32_t w) { return StatWord(g_statRows, row, w); }
bool IsShown(uint16_t row) { return (Word(row, kWordFlags) & kShownBit) != 0; }

// Repeated until the last row lies within the rows: each pass moves the
// first row up by the overshoot. With at least as many visible rows as
// rows no pass would end; the list then starts at row 0.
void Clamp() {
  if (g_run.list.y > kLowestY) g_run.list.y = kLowestY;
  if (kLowestY - g_run.list.y < g_run.list.count) g_run.list.count = static_cast<uint16_t>(kLowestY - g_run.list.y);
  if (g_run.list.count == 0) g_run.list.count = 1;
  const int32_t rows = Rows(), count = g_run.list.count;
  int32_t first = g_run.list.first;
  if (count >= rows) {
    first = 0;
  } else {
    while (first + count - 1 >= rows) first -= rows - count;
  }
  g_run.list.first = static_cast<uint16_t>(first);
  g_run.list.last = static_cast<uint16_t>(first + count - 1);
}

void MarkShown() {
  for (uint32_t r = 0; r < Rows(); ++r) {
    uint16_t flags = static_cast<uint16_t>(StatWord(g_statRows, r, kWordFlags) & ~kShownBit);
    if (r >= g_run.list.first && r <= g_run.list.last) flags |= kShownBit;
    SetStatWord(g_statRows, r, kWordFlags, flags);
  }
}

void ScrollTo(uint16_t row) {
  if (row < g_run.list.first) {
    g_run.list.first = row;
  } else if (row >= g_run.list.last) {
    g_run.list.first = row + 1 > g_run.list.count ? static_cast<uint16_t>(row - g_run.list.count + 1) : 0;
  }
  Clamp();
  MarkShown();
}

// Where and how a row is drawn: in the list, or in the contest's window.
struct Look {
  int32_t x, y;            // list column, the row's design row
  int32_t gauge;           // gauge column
  int32_t gaugeDx, gaugeDy, gaugeMax;
  uint32_t labelKind, valueKind;
  int32_t labelColumn, valueColumn, textDy;
};

Look ListLook(uint16_t row) {
  const int32_t x = g_run.list.x, y = 8 * g_run.list.y + 16 * (row - g_run.list.first);
  return {x, y, x + 14, 0, 0, kTroughWidth, 40, 41, x + 2, x + 9, 0};
}

Look WindowLook() {
  const int32_t x = g_sceneOrigin.column - 2, y = g_sceneOrigin.row;
  return {x, y, x + 12, 64, 31, 64, 73, 74, x + 10, x + 17, 32};
}

void Kind(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t kind) {
  LoadPicKind(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
              static_cast<uint16_t>(d), kind);
}

void Gauge(const Look& k, uint16_t v) {
  const int32_t x0 = k.gauge * 8 + k.gaugeDx, r = k.y + 5 + k.gaugeDy;
  int32_t len = v / 4;
  if (len > k.gaugeMax) len = k.gaugeMax;
  const int32_t x1 = x0 + len;
  panel::FillDesign(x0, r + 41, x1, r + 42, 150, 70, 70);
  for (int32_t i = 0; i < 10 && 15 * i <= len; ++i) {
    const uint8_t c = static_cast<uint8_t>(8 * i);
    panel::FillDesign(x0 + 15 * i, r + 42, x1, r + 46, 180 + c, 160 + c, 160 + c);
  }
  if (len > 5) {
    for (int32_t i = 0; i < 5; ++i) {
      const uint8_t c = static_cast<uint8_t>(10 * i);
      panel::FillDesign(x0 + i, r + 42, x0 + 5, r + 46, 130 + c, 90 + c, 90 + c);
    }
  }
}

void DrawRow(const Look& k, uint16_t row, bool full) {
  // The trough is blacked out at the gauge column in both looks; only the
  // bar moves in the window.
  const int32_t gx = k.gauge * 8;
  panel::FillDesign(gx, k.y + 46, gx + kTroughWidth, k.y + 51, 0, 0, 0);
  if (full) {
    Kind(k.x + 2, k.y, k.x + 9, k.y + 15, k.labelKind);
    char label[kLabelBytes + 1];
    CopyText(label, sizeof label, AreaText(Word(row, kWordLabel)), kLabelBytes);
    PutStatValue(k.labelColumn, k.y + k.textDy, label);
  }
  Kind(k.x + 10, k.y, k.x + 13, k.y + 15, k.valueKind);
  const uint16_t v = Word(row, kWordValue);
  char digits[6];
  panel::FiveDigits(v, digits);
  panel::BlankZeros(digits, 5);
  PutStatSubValue(k.valueColumn, k.y + k.textDy, digits);
  Gauge(k, v);
}

void DrawShownRows() {
  for (uint32_t r = g_run.list.first; r <= g_run.list.last && r < Rows(); ++r)
    DrawRow(ListLook(static_cast<uint16_t>(r)), static_cast<uint16_t>(r), true);
}

// A shown row gets its value and gauge again; any other scrolls the list.
void Show(uint16_t row) {
  if (IsShown(row)) {
    DrawRow(ListLook(row), row, false);
    return;
  }
  ScrollTo(row);
  DrawShownRows();
}

// Two phases of the label's bar, each held for its ticks. The waits pump
// events (paint included, so the flash is seen) and never run a frame;
// a quit ends them.
void FlashLabel(uint16_t row) {
  const Look k = ListLook(row);
  for (uint32_t kind : {47u, 48u}) {
    if (QuitPending()) return;
    SetWaitTicks(kFlashTicks);
    Kind(k.x + 2, k.y + 1, k.gauge - 1, k.y + 15, kind);
    RECT shown{};
    AddDirtyRect(&shown, nullptr);
    InvalidateMainRect(shown);
    PumpUntilWaitOver();
  }
}

class StatListSink : public StatChangeSink {
 public:
  void StatChanged(uint16_t row, uint16_t value, uint16_t style, bool redraw) override {
    g_statRow = row;
    g_gridCellValue = value;
    if (!redraw || row >= Rows()) return;
    if (style == 1) {
      DrawStatRow();
    } else if (IsShown(row)) {
      RefreshStatRow();
    }
  }
};
StatListSink g_sink;

}  // namespace

uint16_t& g_statRow = g_run.statRow;

void SetStatListPlace(uint16_t x, uint16_t y, uint16_t count) {
  g_run.list.x = x;
  g_run.list.y = y;
  g_run.list.count = count;
  Clamp();
  MarkShown();
}

void OpenStatList(uint16_t x, uint16_t y, uint16_t count) {
  g_run.list.x = x;
  g_run.list.y = y;
  g_run.list.count = count;
  Clamp();
  g_winRect = {static_cast<int16_t>(x + 1), static_cast<int16_t>(8 * g_run.list.y - 8), 28,
               static_cast<int16_t>((g_run.list.count + 1) * 16)};
  FrameKind38();
  for (uint32_t r = g_run.list.first; r <= g_run.list.last && r < Rows(); ++r) {
    const Look k = ListLook(static_cast<uint16_t>(r));
    DrawStatListKind39(static_cast<uint16_t>(k.gauge), static_cast<uint16_t>(k.y));
  }
  MarkShown();
  DrawShownRows();
}

uint16_t GetStatListFirst() { return g_run.list.first; }

void SetStatListFirst(uint16_t n) {
  g_run.list.first = n;
  g_run.list.last = static_cast<uint16_t>(n + g_run.list.count - 1);
}

void GetStatRow(uint16_t row, const char** text, uint16_t* value) {
  g_statRow = row;
  const bool exists = row < Rows();
  if (text) *text = exists ? AreaText(Word(row, kWordLabel)) : "";
  if (value) *value = exists ? Word(row, kWordValue) : 0;
}

void DrawStatRow() {
  if (g_statRow >= Rows()) return;
  SetStatWord(g_statRows, g_statRow, kWordValue, static_cast<uint16_t>(g_gridCellValue));
  Show(g_statRow);
}

void RefreshStatRow() {
  if (g_statRow >= Rows()) return;
  Show(g_statRow);
  FlashLabel(g_statRow);
}

void RefreshStatRowPlain() {
  if (g_statRow >= Rows()) return;
  Show(g_statRow);
}

void DrawStatRowInWindow() {
  if (g_statRow >= Rows()) return;
  const Look k = WindowLook();
  Kind(k.gauge, k.y, 0, 0, 72);
  DrawRow(k, g_statRow, true);
}

void InstallStatList() { SetStatChangeSink(&g_sink); }
