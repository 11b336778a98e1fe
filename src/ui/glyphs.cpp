// The line renderer: each character goes through TextMainWindow, waits for
// the pacing, then its glyph is drawn into the text planes.
#include "ui/glyphs.h"

#include <cstring>

#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/planes.h"
#include "ui/messages.h"
#include "text/text_helpers.h"
#include "text/text_puts.h"

namespace {

// Draws a text line character by character as a step machine: DrawGlyphLine returns 0 while work
// remains and 1 at the end, so callers keep calling it. One call puts the character through
// TextMainWindow; later calls wait for the pacing, then draw its bitmap. DrawGlyph fetches 16
// rows, inverts them so ink is 0, thickens or outlines them, scales them into the cell and merges
// that into four planes. The steps share the one renderer in g_run, so a line must finish before
// another begins.
constexpr int kRow = 80;                  // plane bytes a row
constexpr int kPlaneBytes = 472 * kRow;   // from the visible planes' start
constexpr int kMaxCell = 4 * 34;          // 4 bytes x (32 + 2) rows

// Idle when step is 0 and line is null. The text is not copied, so the caller's string must stay
// valid until the line ends; x counts plane bytes, y pixel rows.
struct Renderer {
  uint8_t step = 0;  // 0 next character, 1 pacing
  uint8_t style = 0;
  bool planesOnly = false;
  const char* line = nullptr;
  size_t pos = 0;
  uint16_t x = 0, y = 0, startX = 0, startY = 0;
  uint16_t code = 0, advance = 0, rows = 0;
  uint8_t glyph[32] = {};
  uint8_t cell[kMaxCell] = {};
};

struct Run {
  GlyphSize glyphSize = {1, 16, 2, 16, 1, 16, 2, 16, 78, 79, 0};
  uint16_t textColour = 15;
  Renderer r;
};
RunHome<Run> g_run{RunLayer::kUi};

struct Cell {
  uint16_t width, rows;
};

uint8_t Byte(const char* t, size_t i) { return static_cast<uint8_t>(t[i]); }

bool IsSingle(uint16_t code) { return code < 0x100; }

void SetGlyphAdvance(uint16_t code) {
  if (IsSingle(code)) {
    g_run.r.advance = g_glyphSize.drawSingleWidth;
    g_run.r.rows = g_glyphSize.drawSingleRows;
  } else {
    g_run.r.advance = g_glyphSize.drawDoubleWidth;
    g_run.r.rows = g_glyphSize.drawDoubleRows;
  }
}

// The fetched glyph, always 16 rows of two bytes (a single glyph in the
// left byte).
void FetchGlyph(uint16_t code, uint8_t* out) {
  std::memset(out, 0, 32);
  uint16_t c = code;
  // 0x41 becomes 0x2941 and 0xDE becomes 0x2A5E, the last code served from the single table; 0xDF
  // becomes 0x2A5F and is looked up as a double glyph.
  if (IsSingle(code)) c = static_cast<uint16_t>(code < 128 ? 0x2900 + code : 0x2980 + code);
  if (c >= 0x2920 && c <= 0x2A5E) {
    uint8_t one[16];
    GetSingleGlyph(static_cast<uint16_t>(code & 0xFF), one);
    for (int r = 0; r < 16; ++r) out[2 * r] = one[r];
    return;
  }
  FindDoubleGlyph(c, out);
  if (c == 0x212A)  // its right half sits four pixels further left
    for (int r = 0; r < 16; ++r) out[2 * r + 1] = static_cast<uint8_t>(out[2 * r + 1] << 4);
}

void InvertGlyph(uint8_t* g) {
  for (int i = 0; i < 32; ++i) g[i] = static_cast<uint8_t>(~g[i]);
}

// Ink is 0 here: a row ANDed with itself shifted right widens the ink.
void EmboldenGlyph(uint8_t* g) {
  for (int r = 0; r < 16; ++r) {
    const uint16_t row = static_cast<uint16_t>(g[2 * r] << 8 | g[2 * r + 1]);
    // Ink spreads one pixel right: 0xEFFF becomes 0xE7FF. The 0x8000 keeps the zero shifted in at
    // the left from counting as ink.
    const uint16_t bold = static_cast<uint16_t>(row & ((row >> 1) | 0x8000));
    g[2 * r] = static_cast<uint8_t>(bold >> 8);
    g[2 * r + 1] = static_cast<uint8_t>(bold);
  }
}

// Ink 0: the outline is the ink grown by one pixel each way.
void OutlineGlyph(uint8_t* g) {
  uint16_t rows[16];
  // Copied with ink as 1 before g is overwritten, since a row also needs its unmodified upper
  // neighbour. A lone pixel grows to 3 x 3, cut off at the glyph's edges.
  for (int r = 0; r < 16; ++r) rows[r] = static_cast<uint16_t>(~(g[2 * r] << 8 | g[2 * r + 1]));
  for (int r = 0; r < 16; ++r) {
    uint16_t grown = 0;
    for (int d = -1; d <= 1; ++d) {
      if (r + d < 0 || r + d > 15) continue;
      const uint16_t v = rows[r + d];
      grown = static_cast<uint16_t>(grown | v | v << 1 | v >> 1);
    }
    g[2 * r] = static_cast<uint8_t>(~grown >> 8);
    g[2 * r + 1] = static_cast<uint8_t>(~grown);
  }
}

// Widens four pixels to eight: 0101 becomes 00110011.
uint8_t DoubleBits(uint8_t nibble) {
  uint8_t v = 0;
  for (int i = 0; i < 4; ++i)
    if (nibble & (1 << i)) v = static_cast<uint8_t>(v | (3 << (2 * i)));
  return v;
}

// The glyph (bytes a row = the fetch width) into the cell at the size mode.
Cell ScaleGlyph(const uint8_t* g, bool single) {
  const uint16_t width = single ? 1 : 2;
  uint8_t* out = g_run.r.cell;
  // Ink is 0, so 0xFF starts the cell as pure background.
  std::memset(out, 0xFF, kMaxCell);
  switch (g_glyphSize.mode) {
    case 1:
      for (int r = 0; r < 32; ++r)
        for (int b = 0; b < width; ++b) {
          const uint8_t v = g[2 * (r / 2) + b];
          out[r * 2 * width + 2 * b] = DoubleBits(v >> 4);
          out[r * 2 * width + 2 * b + 1] = DoubleBits(v & 15);
        }
      return {static_cast<uint16_t>(2 * width), 32};
    case 2:
      // Two source rows make three: output rows 0, 1, 2 read source rows 0, 0, 1, so the even rows
      // appear twice.
      for (int r = 0; r < 24; ++r)
        for (int b = 0; b < width; ++b) out[r * width + b] = g[2 * (r * 16 / 24) + b];
      return {width, 24};
    case 3:
      for (int r = 0; r < 32; ++r)
        for (int b = 0; b < width; ++b) out[r * width + b] = g[2 * (r / 2) + b];
      return {width, 32};
    default:
      for (int r = 0; r < 16; ++r)
        for (int b = 0; b < width; ++b) out[r * width + b] = g[2 * r + b];
      return {width, 16};
  }
}

// Plane byte i of the character's cell, or null outside the planes.
uint8_t* PlaneByte(int plane, int row, int b) {
  uint8_t* base = g_textPlanes.plane[plane];
  const int offset = (g_run.r.y + row) * kRow + g_run.r.x + b;
  // The column test clips at the right edge; without it the byte would land at the start of the
  // next row.
  if (!base || g_run.r.x + b >= kRow || offset < 0 || offset >= kPlaneBytes) return nullptr;
  return base + offset;
}

void FillGlyphBackground(const Cell& c) {
  for (int p = 0; p < 4; ++p)
    for (int r = 0; r < c.rows; ++r)
      for (int b = 0; b < c.width; ++b)
        if (uint8_t* d = PlaneByte(p, r, b)) *d = 0xFF;
}

void CopyGlyphToPlanes(const Cell& c) {
  for (int p = 0; p < 4; ++p) {
    // Relies on FillGlyphBackground having set the planes to 1. Clearing ink in the planes absent
    // from the colour leaves it in the others: colour 4 clears planes 0, 1 and 3, on a background
    // of 15.
    if (g_textColour & (1 << p)) continue;
    for (int r = 0; r < c.rows; ++r)
      for (int b = 0; b < c.width; ++b)
        if (uint8_t* d = PlaneByte(p, r, b)) *d = g_run.r.cell[r * c.width + b];
  }
}

// Changes ink pixels alone: a plane in the colour gets them set, another gets them cleared, and
// the background keeps what was there.
void BlendGlyphToPlanes(const Cell& c, uint16_t colour) {
  for (int p = 0; p < 4; ++p)
    for (int r = 0; r < c.rows; ++r)
      for (int b = 0; b < c.width; ++b) {
        uint8_t* d = PlaneByte(p, r, b);
        if (!d) continue;
        const uint8_t g = g_run.r.cell[r * c.width + b];
        *d = (colour & (1 << p)) ? static_cast<uint8_t>(*d | ~g) : static_cast<uint8_t>(*d & g);
      }
}

void DrawGlyph() {
  const bool single = IsSingle(g_run.r.code);
  SetGlyphAdvance(g_run.r.code);
  FetchGlyph(g_run.r.code, g_run.r.glyph);
  InvertGlyph(g_run.r.glyph);
  if (g_run.r.style != 2 && g_glyphSize.mode == 0) EmboldenGlyph(g_run.r.glyph);
  Cell c{};
  if (g_run.r.style == 0) {
    c = ScaleGlyph(g_run.r.glyph, single);
    FillGlyphBackground(c);
    CopyGlyphToPlanes(c);
  } else if (g_run.r.style == 1) {
    c = ScaleGlyph(g_run.r.glyph, single);
    BlendGlyphToPlanes(c, g_textColour);
  } else {
    // The outline goes down first in colour 0, covering the glyph's own ink too, and the glyph is
    // then drawn over it. OutlineGlyph overwrote the bitmap, hence the second fetch.
    OutlineGlyph(g_run.r.glyph);
    c = ScaleGlyph(g_run.r.glyph, single);
    BlendGlyphToPlanes(c, 0);
    FetchGlyph(g_run.r.code, g_run.r.glyph);
    InvertGlyph(g_run.r.glyph);
    c = ScaleGlyph(g_run.r.glyph, single);
    BlendGlyphToPlanes(c, g_textColour);
  }
  NotifyPlaneChange(g_run.r.x, g_run.r.y, c.width, c.rows, 0);
}

uint32_t DrawGlyphLine(const char* line, uint16_t x, uint16_t y, uint8_t style, bool planesOnly) {
  Renderer& r = g_run.r;
  // The arguments are read on a line's first call; until it returns 1, later calls carry on with
  // the stored line whatever they pass. A null line counts as empty and ends at once.
  if (r.step == 0 && !r.line) {
    r.line = line ? line : "";
    r.pos = 0;
    r.x = r.startX = x;
    r.y = r.startY = y;
    r.style = style;
    r.planesOnly = planesOnly;
  }
  if (r.step == 0) {
    const uint8_t b = Byte(r.line, r.pos);
    // The end, or a lead byte without its second byte.
    if (b < 32 || (IsLeadByte(b) && Byte(r.line, r.pos + 1) < 32)) {
      // Back to idle, so the next call takes up a new line.
      r.line = nullptr;
      return 1;
    }
    char put[3] = {};
    if (IsLeadByte(b)) {
      r.code = static_cast<uint16_t>(b << 8 | Byte(r.line, r.pos + 1));
      put[0] = r.line[r.pos];
      put[1] = r.line[r.pos + 1];
      r.pos += 2;
    } else {
      r.code = b;
      put[0] = r.line[r.pos];
      r.pos += 1;
    }
    if (!r.planesOnly) TextMainWindow(r.x, r.y, put);
    r.step = 1;
    return 0;
  }
  // Stays on this step until the pacing lets the character through; the planes-only form skips the
  // wait.
  if (!r.planesOnly && !PaceCharacter(r.code)) return 0;
  // A space as the second byte is not drawn; it still advances.
  if ((r.code & 0xFF) != ' ' || IsSingle(r.code)) {
    if (r.code != ' ') DrawGlyph();
  }
  // Repeated here because a space never reaches DrawGlyph, which would otherwise set the advance.
  SetGlyphAdvance(r.code);
  r.x = static_cast<uint16_t>(r.x + r.advance);
  r.step = 0;
  return 0;
}

}  // namespace

// These alias fields of g_run, so a change made between calls applies from the next glyph, even in
// mid-line.
GlyphSize& g_glyphSize = g_run.glyphSize;
uint16_t& g_textColour = g_run.textColour;

// Picks a size despite the name: 1 doubles both ways, 2 gives 24 rows, 3 gives 32 rows at normal
// width, and other codes give 16 rows.
void SetTextColour(uint16_t code) {
  GlyphSize& s = g_glyphSize;
  switch (code) {
    case 1: s = {2, 32, 4, 32, 2, 32, 4, 32, 76, 78, 1}; break;
    case 2: s = {1, 24, 2, 24, 1, 24, 2, 24, 78, 79, 2}; break;
    case 3: s = {1, 32, 2, 32, 1, 32, 2, 32, 78, 79, 3}; break;
    default: s = {1, 16, 2, 16, 1, 16, 2, 16, 78, 79, 0}; break;
  }
}

void SetTextEffect(uint16_t colour) { g_textColour = colour; }

void GetSingleGlyph(uint16_t code, uint8_t* out) {
  uint16_t index = static_cast<uint16_t>(code - 32);
  if (code >= 160) index = static_cast<uint16_t>(index - 32);
  // Codes below 32 wrap to a large index and so come out blank, as does 255 (index 191).
  if (index >= kSingleGlyphs) {
    std::memset(out, 0, 16);
    return;
  }
  std::memcpy(out, g_glyphTables.single[index], 16);
}

uint16_t SwapCodeBytes(uint16_t code) { return static_cast<uint16_t>(code << 8 | code >> 8); }

uint32_t FindDoubleGlyph(uint16_t code, uint8_t* out) {
  // The table holds the first byte low, so 0xA440 is searched as 0x40A4. The search is linear and
  // the first match wins.
  const uint16_t stored = SwapCodeBytes(code);
  const uint32_t entries = g_glyphTables.pairBytes / 4;
  for (uint32_t i = 0; i < entries && i < kDoubleGlyphs; ++i) {
    if (g_glyphTables.pairs[i][0] != stored) continue;
    const uint16_t index = g_glyphTables.pairs[i][1];
    if (index >= kDoubleGlyphs) break;
    std::memcpy(out, g_glyphTables.dbl[index], 32);
    return 0;
  }
  std::memset(out, 0, 32);
  return 5;
}

uint32_t DrawTextStyle0(const char* line, uint16_t x, uint16_t y) {
  return DrawGlyphLine(line, x, y, 0, false);
}
uint32_t DrawTextStyle1(const char* line, uint16_t x, uint16_t y) {
  return DrawGlyphLine(line, x, y, 1, false);
}
uint32_t DrawTextStyle2(const char* line, uint16_t x, uint16_t y) {
  return DrawGlyphLine(line, x, y, 2, false);
}
// Still takes two calls a character and one for the end: "AB" returns 1 on the fifth call.
uint32_t DrawPlaneTextStyle1(const char* line, uint16_t x, uint16_t y) {
  return DrawGlyphLine(line, x, y, 1, true);
}
