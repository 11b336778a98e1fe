// The seven-line main text window (50 half-width columns of 10 pixels,
// lines 20 pixels apart) and its scroll.
#include <cstring>

#include "base/report.h"
#include "base/run_home.h"
#include "platform/big5.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

namespace {

struct Run {
  MainWinOrigin mainWinOrigin;
};
RunHome<Run> g_run{RunLayer::kText};

constexpr int kLines = 7;
constexpr int kColumns = 50;

// Speaker frames whose text area matches no position above: their speech
// window's first character makes its own origin (text area in columns and
// rows: left, top, right, bottom).
struct SpeakerArea {
  int32_t left, top, right, bottom;
};
constexpr SpeakerArea kSpeakerAreas[] = {
    {3, 15, 41, 203}, {43, 15, 81, 203}, {3, 215, 41, 403}, {43, 215, 81, 403}, {17, 190, 63, 310}};

// The table is in columns and rows while origins are in pixels, so each entry is converted before
// it is compared.
const SpeakerArea* SpeakerAt(int32_t x, int32_t y) {
  for (const SpeakerArea& a : kSpeakerAreas)
    if (PutX(a.left) == x && PutY(a.top) == y) return &a;
  return nullptr;
}

// Positions that set the window's origin by themselves. Text placed anywhere else is measured from
// the current origin, apart from the three at x 180 that TextMainWindow handles.
bool IsFixedOrigin(int32_t x, int32_t y) {
  return (x == 530 && y == 225) || (x == 360 && y == 200) || (x == 240 && y == 320) ||
         SpeakerAt(x, y);
}

void Fill(int32_t l, int32_t t, int32_t r, int32_t b) {
  RECT rc;
  if (g_screen) FillRect(g_screen->pixels[kSurfBack], SetRect(&rc, l, t, r, b), 170, 120, 120);
}

// Repaints the area belonging to the current origin; an origin that matches no branch paints
// nothing. The tests on x 240 and 360 ignore y, so their place in the chain matters when a new
// origin is added.
void FillBackground() {
  const MainWinOrigin& o = g_mainWinOrigin;
  if (o.x == 530 && o.y == 225) Fill(528, o.y, 786, o.y + 140);
  else if (o.x == 240) Fill(240, o.y, 534, o.y + 56);
  else if (o.x == 360) Fill(360, o.y, 596, o.y + 136);
  else if (const SpeakerArea* a = SpeakerAt(o.x, o.y)) Fill(o.x, o.y, PutX(a->right), PutY(a->bottom));
  else if (o.x == 180 && o.y == 270) Fill(180, 270, 652, 326);
  else if (o.x == 180 && o.y == 112) Fill(180, 112, 628, 168);
  else if (o.x == 180 && o.y == 255) {
    // count is the number of texts begun at (180, 255) since the last one at (180, 112). From the
    // second on, the top strip starts further right, at 326 or 316, and past four nothing is
    // filled.
    if (o.count == 1) {
      Fill(180, 255, 652, 335);
    } else if (o.count == 2) {
      Fill(326, 255, 652, 285);
      Fill(180, 285, 652, 335);
    } else if (o.count == 3 || o.count == 4) {
      Fill(316, 255, 652, 285);
      Fill(180, 285, 652, 335);
    }
  }
}

// Keeps the line's middle free of closing punctuation.
void FixMiddle(char* line) {
  // The full-width space takes two bytes like the marks it replaces, so the columns after it do
  // not move.
  const char* full = B5("　");
  for (const char* p : {B5("」"), B5("。"), B5("、")}) {
    if (std::memcmp(line + 24, p, 2) == 0) {
      std::memcpy(line + 24, full, 2);
      return;
    }
  }
  // A plain byte test is enough, because '!' cannot be the second byte of a Big5 character. At
  // most one mark is replaced per call.
  for (int i : {24, 25, 26}) {
    if (line[i] == '!') {
      line[i] = ' ';
      return;
    }
  }
  if (std::memcmp(line + 24, B5("！"), 2) == 0) std::memcpy(line + 24, full, 2);
}

}  // namespace

MainWinOrigin& g_mainWinOrigin = g_run.mainWinOrigin;

void TextMainWindow(int32_t column, int32_t row, const char* text) {
  const int32_t X = PutX(column);
  int32_t Y = PutY(row);
  MainWinOrigin& o = g_mainWinOrigin;
  const bool fixed = IsFixedOrigin(X, Y);
  if (fixed) {
    o.x = X;
    o.y = Y;
  } else if (X == 180 && (Y == 255 || Y == 270 || Y == 112)) {
    o.x = X;
    o.y = Y;
    // Each text at y 255 moves FillBackground on to its next shape, and one at y 112 starts the
    // count over.
    if (Y == 255) ++o.count;
    if (Y == 112) o.count = 0;
  }
  if (!fixed && o.y == 200) {
    if (Y == 310) Y = 280;
    else if (Y == 282) Y = 260;
  }
  // A position well above or left of the origin wraps to a large number: 40 pixels above gives -2,
  // stored as 254, which the range test rejects. The same holds for col.
  const uint8_t line = static_cast<uint8_t>((Y - o.y) / 20);
  const uint8_t col = static_cast<uint8_t>((X - o.x) / 10);
  if (line >= kLines) {
    ReportError("cnty over");
    return;
  }
  char* buf = MainWindowTexts(line);
  const size_t len = TextLength(text);
  if (!buf || len == 0) return;
  // The first cell begins a new page. buf was fetched before this call and is written after it, so
  // operation 9 must leave the line buffers where they are.
  if (line == 0 && col == 0) MainWindowTexts(9);
  if (col > kColumns - 1) {
    ReportError("%s", B5("TextMainWindow 文字數範圍外x"));
    return;
  }
  // Cuts the text at the right edge: from column 45 at most 5 bytes are copied.
  const size_t n = len < static_cast<size_t>(kColumns - col) ? len : kColumns - col;
  std::memcpy(buf + col, text, n);
  buf[kColumns] = '\0';
  // Looks at the whole line, not just the new piece, since a line can be built from several calls.
  FixMiddle(buf);
  FillBackground();
  const int32_t y = o.y == 255 ? 264 + 20 * line : o.y + 20 * line;
  PutSlot(0x40001 + line, 255, 255, 255, 0, 0, 0, 10, o.x, y);
  SetOverlayBit(0x40000);
}

// Does nothing unless the given position is the current origin, so a clear meant for another
// window leaves this one alone.
void ClearMainWindowAtOrigin(int32_t column, int32_t row) {
  const MainWinOrigin& o = g_mainWinOrigin;
  if (PutX(column) != o.x || PutY(row) != o.y || !MainWindowTexts(0)) return;
  MainWindowTexts(9);
  FillBackground();
  // Paint takes every line's font and colour from line 0's slot.
  PutSlot(0x40001, 255, 255, 255, 0, 0, 0, 10, o.x, o.y == 255 ? 264 : o.y);
}

void ScrollMainWindow(int32_t column1, int32_t row1, int32_t column2, int32_t row2) {
  RECT r;
  if (g_screen)
    FillRectScaled(g_screen->pixels[kSurfBack],
                   SetRect(&r, column1 * 8, row1 + 40, column2 * 8, row2 + 40), 170, 120, 120);
  // Runs from the top down so that each line is copied up before it is overwritten. The slots are
  // not touched: the texts move while the line positions stay.
  for (int i = 0; i < kLines - 1; ++i) {
    char* to = MainWindowTexts(static_cast<uint8_t>(i));
    const char* from = MainWindowTexts(static_cast<uint8_t>(i + 1));
    if (to && from) std::memcpy(to, from, kColumns + 1);
  }
  // No line follows the last one, so it is blanked; otherwise its text would show twice.
  FillSpaces(MainWindowTexts(kLines - 1), kColumns + 1);
}
