/*
 * Draws short strings into the four bit planes one byte-wide glyph at a time, 80 bytes to a row.
 * Each put stores its start in the position kept for its font, then steps column and offset
 * together past each character. The 12-dot puts go to g_textPlanes, while the 8-dot put goes to
 * the visible planes.
 */
#include "gfx/plane_text.h"

#include "base/run_home.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/planes.h"

namespace {

// The position, row x 80 + column, and the current column and row, one
// for each font.
struct TextPos {
  uint16_t offset, column, row;
};

struct Run {
  uint8_t planeTextColour = 0;
  TextPos pos12{};
  TextPos pos8{};
};
RunHome<Run> g_run{RunLayer::kGfx};

enum class Style { Colour, Inverse };

// Colour sets the glyph's dots in lit planes and clears them in the rest, leaving the background
// alone: colour 5 sets dots in planes 0 and 2 and clears them in 1 and 3. Inverse ignores the
// colour and overwrites whole bytes in all planes.
void PutGlyph(const PlaneSet& planes, const uint8_t* glyph, int rows, const TextPos& at,
              Style style) {
  for (int p = 0; p < 4; ++p) {
    uint8_t* plane = planes.plane[p];
    if (!PlaneRectFits(plane, at.column, at.row, 1, rows)) continue;
    const bool lit = (g_planeTextColour >> p) & 1;
    for (int r = 0; r < rows; ++r) {
      uint8_t& b = plane[at.offset + r * 80];
      if (style == Style::Inverse) b = static_cast<uint8_t>(~glyph[r]);
      else b = lit ? static_cast<uint8_t>(b | glyph[r]) : static_cast<uint8_t>(b & ~glyph[r]);
    }
  }
  NotifyPlaneChange(at.column, at.row, 1, rows, 15);
}

void Put12(const char* text, uint16_t column, uint16_t row, Style style) {
  if (!text) return;
  g_run.pos12 = {static_cast<uint16_t>(row * 80 + column), column, row};
  for (const char* c = text; *c; ++c) {
    // A space moves on without drawing, so even inverse text leaves that cell as it was.
    if (*c != ' ') PutGlyph(g_textPlanes, PlaneGlyph12(static_cast<uint8_t>(*c)), 12, g_run.pos12, style);
    ++g_run.pos12.column;
    ++g_run.pos12.offset;
  }
}

}  // namespace

uint8_t& g_planeTextColour = g_run.planeTextColour;

void PutPlaneText(const char* text, uint16_t column, uint16_t row) {
  Put12(text, column, row, Style::Colour);
}

void PutPlaneTextInverse(const char* text, uint16_t column, uint16_t row) {
  Put12(text, column, row, Style::Inverse);
}

void PutPlaneText8(const char* text, uint16_t column, uint16_t row) {
  if (!text) return;
  g_run.pos8 = {static_cast<uint16_t>(row * 80 + column), column, row};
  for (const char* c = text; *c; ++c) {
    PutGlyph(VisiblePlanes(), PlaneGlyph8(static_cast<uint8_t>(*c)), 8, g_run.pos8, Style::Colour);
    ++g_run.pos8.column;
    ++g_run.pos8.offset;
  }
}

void SetPlaneTextColour(uint8_t colour) { g_planeTextColour = colour; }
