// The parameter list: rows 0 to 8 of the selected person's parameter rows
// (g_paramRows, g_paramCount), one line each; and FormatNumber.
#include "ui/param_list.h"

#include <cstring>

#include "base/run_home.h"
#include "gfx/pic_kind.h"
#include "gfx/wrappers.h"
#include "sim/data_area.h"
#include "ui/panel_digits.h"
#include "text/text_puts.h"
#include "ui/windows.h"

namespace {

// Draws rows of 16-bit words from the data area as a label followed by a gauge with its number, or
// by a text, as the row's kind says. OpenParamList places the list, sizes the frame, marks the
// rows that are shown and draws them; DrawParamRowInWindow draws a single chosen row at
// g_sceneOrigin through the same DrawRowAt. Numbers pass through g_fmtNumber and g_fmtStyle into
// FormatNumber. The short style also depends on displayValue, so a row's scaled value must be
// stored before its number is formatted. Horizontal places are text columns of 8 pixels, vertical
// ones pixels.
constexpr uint32_t kWordLabel = 0, kWordKind = 1, kWordStyle = 2, kWordValue = 3, kWordFlags = 6;
constexpr uint16_t kShownBit = 1;
// Inclusive: rows 0 to 8 make nine lines.
constexpr uint16_t kLastShown = 8;
constexpr int32_t kLineColumns = 22, kLineHeight = 16, kGaugeLimit = 72;
constexpr int32_t kDesignW = 640;
constexpr size_t kLabelBytes = 10, kTextBytes = 14;

struct Run {
  uint16_t fmtNumber = 0;
  uint16_t fmtStyle = 0;
  uint16_t paramRow = 0;
  SCENEORIGIN sceneOrigin = {};
  uint16_t listX = 0, listY = 0;
  // The row's value after its kind's scaling; style 1 reads it.
  uint16_t displayValue = 0;
  char numText[kFmtBytes] = {};
};
RunHome<Run> g_run{RunLayer::kUi};

// The value, word 3, lies 6 bytes into its row. Nothing is checked here, so callers keep row below
// g_paramCount.
uint16_t Word(uint16_t row, uint32_t w) { return Peek16(g_paramRows + row * kParamRowBytes + 2 * w); }

void Kind(int32_t a, int32_t b, int32_t c, int32_t d, uint32_t kind) {
  LoadPicKind(static_cast<uint16_t>(a), static_cast<uint16_t>(b), static_cast<uint16_t>(c),
              static_cast<uint16_t>(d), kind);
}

// The leading zeros of text (up to, not including, the last character) as
// spaces, then the text moved left over them.
void Strip(char* text) {
  // "00120" becomes "120" and "00000" becomes "0".
  const size_t n = std::strlen(text);
  size_t i = 0;
  while (i + 1 < n && text[i] == '0') ++i;
  // Source and target overlap, hence memmove; the extra byte carries the terminator along.
  std::memmove(text, text + i, n - i + 1);
}

uint16_t KindLength(uint16_t kind, uint16_t style, uint16_t v) {
  if (kind == kParamLong) return v < 1000 ? v / 25 : static_cast<uint16_t>(v / 200 + 30);
  // A value of 500 gives 25 in the two tenths styles and 250 in the others.
  return (style == kFmtTenths || style == kFmtTenths3) ? v / 20 : v / 2;
}

// Bands from x0 (design) to x0 + len, rows r + 42 to r + 46, the left edge
// moving 6 screen pixels a band.
void Bands(int32_t x0, int32_t len, int32_t r) {
  const int32_t sx0 = ScaleToScreen(x0), sx1 = ScaleToScreen(x0 + len);
  const int32_t t = ScaleToScreen(r + 42), b = ScaleToScreen(r + 46);
  panel::FillDesign(x0, r + 41, x0 + len, r + 42, 150, 70, 70);
  // A length of 40 gives nine bands, i from 0 to 8. The limit of 15 keeps c at 70 or less, so 180
  // + c still fits a byte.
  for (int32_t i = 0; i < 15 && 5 * i <= len; ++i) {
    const uint8_t c = static_cast<uint8_t>(5 * i);
    // Every band reaches to the right end and covers the one before it except for its first 6
    // pixels, which makes the bar lighter to the right. Bands starting past the end are dropped by
    // FillScreen.
    panel::FillScreen(sx0 + 6 * i, t, sx1, b, 180 + c, 160 + c, 160 + c);
  }
}

// A darker head of `width` design pixels from x, in five bands whose left
// edge moves one screen pixel each.
void Head(int32_t x, int32_t width, int32_t r) {
  const int32_t sx = ScaleToScreen(x), sr = ScaleToScreen(x + width);
  const int32_t t = ScaleToScreen(r + 42), b = ScaleToScreen(r + 46);
  for (int32_t i = 0; i < 5; ++i) {
    const uint8_t c = static_cast<uint8_t>(10 * i);
    panel::FillScreen(sx + i, t, sr, b, 130 + c, 90 + c, 90 + c);
  }
}

void Gauge(int32_t px, int32_t py, uint16_t kind, uint16_t style, uint16_t v) {
  DrawParamListKind44(static_cast<uint16_t>(px + 11), static_cast<uint16_t>(py));
  // Stored before the style adjusts the length and before the cap, so displayValue can be larger
  // than the bar that is drawn.
  int32_t len = g_run.displayValue = KindLength(kind, style, v);
  if (style == kFmtShort) len *= 2;
  if (style == kFmtTenths) len /= 2;
  if (len > kGaugeLimit) len = kGaugeLimit;
  // 88 pixels are 11 text columns, the same px + 11 at which the gauge's picture is placed.
  const int32_t x0 = px * 8 + 88, r = py + 6;
  Bands(x0, len, r);
  if (len > 5) Head(x0, 5, r);
}

// Kind 1: value / 2 - 10, computed signed, so a small value gives no bar
// rather than a wrapped one. It has no upper limit.
int32_t CentredLength(uint16_t v) {
  const int32_t len = v / 2 - 10;
  return len < 0 ? 0 : len;
}

// The bar around the mark at value 100; a long bar ends at the screen's
// edge.
void CentredGauge(int32_t px, int32_t py, int32_t len) {
  DrawParamListKind45(static_cast<uint16_t>(px + 11), static_cast<uint16_t>(py));
  // The mark is 40 pixels into the bar, which matches CentredLength: value 100 gives 100 / 2 - 10
  // = 40.
  const int32_t x0 = px * 8 + 88, r = py + 6, mark = px * 8 + 128;
  // With px = 40 the bar starts at 408 and may be 232 long; a start beyond the screen gives 0
  // instead of a negative length.
  if (len > kDesignW - x0) len = kDesignW - x0 > 0 ? kDesignW - x0 : 0;
  Bands(x0, len, r);
  if (x0 + len > mark) Head(mark, 7, r);
  Head(x0, 5, r);
  const int32_t sm = ScaleToScreen(mark), t = ScaleToScreen(py + 41), b = ScaleToScreen(py + 57);
  // Drawn after the bar so that the mark stays visible on top: one bright screen pixel between two
  // darker ones.
  panel::FillScreen(sm - 1, t, sm, b, 185, 120, 120);
  panel::FillScreen(sm, t, sm + 1, b, 255, 200, 200);
  panel::FillScreen(sm + 1, t, sm + 2, b, 185, 120, 120);
}

void PutNumber(int32_t px, int32_t py, uint16_t style, uint16_t v) {
  g_fmtNumber = v;
  g_fmtStyle = style;
  FormatNumber(g_run.numText);
  // Six characters or more start one column further left: "$9999" begins at px + 6, "$10000" at px
  // + 5.
  const int32_t column = std::strlen(g_run.numText) >= 6 ? px + 5 : px + 6;
  switch (style) {
    case kFmtShort: PutParamValue0(column, py, g_run.numText); break;
    case kFmtTenths: PutParamValue1(column, py, g_run.numText); break;
    case kFmtTenths3: PutParamValue2(column, py, g_run.numText); break;
    case kFmtPercent: PutParamValue3(column, py, g_run.numText); break;
    case kFmtMoney: PutParamValue4(column, py, g_run.numText); break;
    default: break;  // the signed style puts no number
  }
}

void DrawRowAt(uint16_t row, int32_t px, int32_t py) {
  // The background comes first, since it spans the whole line and would cover anything drawn
  // earlier.
  Kind(px, py, px + kLineColumns - 3, py + kLineHeight - 1, 42);
  char text[kTextBytes + 1];
  CopyText(text, sizeof text, AreaText(Word(row, kWordLabel)), kLabelBytes);
  PutParamNumber(px, py, text);
  const uint16_t kind = Word(row, kWordKind), style = Word(row, kWordStyle);
  // A number for the gauge kinds, but the data-area offset of a string for kParamText and
  // kParamTitle.
  const uint16_t v = Word(row, kWordValue);
  switch (kind) {
    case kParamGauge:
    case kParamLong:
      Kind(px + 6, py, px + 10, py + 15, 43);
      Gauge(px, py, kind, style, v);
      PutNumber(px, py, style, v);
      break;
    case kParamCentred:
      Kind(px + 6, py, px + 10, py + 15, 43);
      // Must come before PutNumber, which would otherwise format with the value left by the
      // previous row.
      g_run.displayValue = static_cast<uint16_t>(CentredLength(v));
      PutNumber(px, py, style, v);
      CentredGauge(px, py, g_run.displayValue);
      break;
    case kParamText:
    case kParamTitle:
      Kind(px + 6, py, px + kLineColumns - 3, py + 15, 46);
      CopyText(text, sizeof text, AreaText(v), kTextBytes);
      if (kind == kParamText) {
        PutParamLabel(px + 6, py, text);
      } else {
        PutParamTitle(px + 7, py, text);
      }
      break;
    default: break;  // the label alone
  }
}

int32_t RowX() { return g_run.listX + 2; }
// listY counts steps of 8 pixels: listY 5 and row 2 give 40 + 32 = 72.
int32_t RowY(uint16_t row) { return 8 * g_run.listY + kLineHeight * row; }

}  // namespace

uint16_t& g_fmtNumber = g_run.fmtNumber;
uint16_t& g_fmtStyle = g_run.fmtStyle;
uint16_t& g_paramRow = g_run.paramRow;
SCENEORIGIN& g_sceneOrigin = g_run.sceneOrigin;

// Builds the text in a local buffer and copies it with its terminator at the end. An unknown style
// yields an empty string, and a null buffer is ignored.
void FormatNumber(char* buffer) {
  if (!buffer) return;
  char d[6];
  panel::FiveDigits(g_fmtNumber, d);
  char out[kFmtBytes] = {};
  switch (g_fmtStyle) {
    case kFmtSigned: {
      const int16_t s = static_cast<int16_t>(g_fmtNumber);
      // The negation is done in int, so -32768 becomes 32768 without overflow. 65535 reads as -1
      // and prints "-1"; 0 prints "+0".
      panel::FiveDigits(static_cast<uint16_t>(s < 0 ? -s : s), d);
      Strip(d);
      out[0] = s < 0 ? '-' : '+';
      std::memcpy(out + 1, d, std::strlen(d) + 1);
      break;
    }
    case kFmtShort: {
      const int n = g_run.displayValue > 99 ? 3 : 2;
      std::memcpy(out, d + 5 - n, n);
      panel::BlankZeros(out, n);
      break;
    }
    case kFmtTenths:
    case kFmtTenths3:
      // The last digit is the tenth: 57 is "00057", becomes "005.7" and ends as "  5.7".
      std::memcpy(out, d + 1, 3);
      out[3] = '.';
      out[4] = d[4];
      panel::BlankZeros(out, 4);  // the blanking stops at the point
      break;
    case kFmtPercent:
      // Keeps a fixed width of five characters: 85 gives "  85%" and 0 gives "   0%".
      std::memcpy(out, d + 1, 4);
      panel::BlankZeros(out, 4);
      out[4] = '%';
      break;
    case kFmtMoney:
      Strip(d);
      out[0] = '$';
      std::memcpy(out + 1, d, std::strlen(d) + 1);
      break;
    default: break;
  }
  std::memcpy(buffer, out, std::strlen(out) + 1);
}

void SetParamListPlace(uint16_t x, uint16_t y) {
  g_run.listX = x;
  g_run.listY = y;
}

void OpenParamList(uint16_t x, uint16_t y) {
  SetParamListPlace(x, y);
  const uint16_t rows = g_paramCount;
  // The frame holds every row, shown or not.
  g_winRect = {static_cast<int16_t>(RowX() - 1), static_cast<int16_t>(RowY(0) - 8),
               static_cast<int16_t>(kLineColumns + 1),
               static_cast<int16_t>(kLineHeight * rows + 16)};
  FrameKind38();
  for (uint32_t r = 0; r < rows; ++r) {
    const uint32_t at = g_paramRows + r * kParamRowBytes + 2 * kWordFlags;
    // Only the shown bit is rewritten; the other flag bits keep their values. With 12 rows, rows 0
    // to 8 get the bit and 9 to 11 lose it.
    uint16_t flags = static_cast<uint16_t>(Peek16(at) & ~kShownBit);
    if (r <= kLastShown) flags |= kShownBit;
    Poke16(at, flags);
  }
  for (uint16_t r = 0; r <= kLastShown && r < rows; ++r) DrawRowAt(r, RowX(), RowY(r));
}

void GetParamRow(uint16_t row, const char** text, uint16_t* kind, uint16_t* style,
                 uint16_t* value) {
  // Selects the row for DrawParamRowInWindow too, even when it does not exist. Each output pointer
  // may be null, and a missing row gives "" and zeros.
  g_paramRow = row;
  const bool exists = row < g_paramCount;
  if (text) *text = exists ? AreaText(Word(row, kWordLabel)) : "";
  if (kind) *kind = exists ? Word(row, kWordKind) : 0;
  if (style) *style = exists ? Word(row, kWordStyle) : 0;
  if (value) *value = exists ? Word(row, kWordValue) : 0;
}

void DrawParamRowInWindow() {
  // GetParamRow can leave an index past the end here, and Word would then read beyond the rows.
  if (g_paramRow >= g_paramCount) return;
  DrawRowAt(g_paramRow, g_sceneOrigin.column, g_sceneOrigin.row);
}
