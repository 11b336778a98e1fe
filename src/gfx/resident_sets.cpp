// The resident digit, gauge and calendar sets.
#include "gfx/resident_sets.h"

#include "base/report.h"
#include "base/run_home.h"
#include "gfx/blend_tables.h"
#include "gfx/blits.h"
#include "gfx/held_picture.h"
#include "platform/big5.h"

namespace {

// Holders own the decoded pictures. memoriLoaded and mcLoaded are set only after a whole set has
// loaded; the mn pair has no flag and is judged by its pointers. mcDigitSheet is borrowed from
// mc[0], so it must never outlive that holder.
struct Run {
  const HIBMP* mcDigitSheet = nullptr;
  std::unique_ptr<DIBCLASS> mn[2];  // 308, 309
  std::unique_ptr<DIBCLASS> memori[4];
  uint8_t memoriLoaded = 0;
  std::unique_ptr<DIBCLASS> mc[4];  // 6, 7, 8, 9
  uint8_t mcLoaded = 0;
};
RunHome<Run> g_run{RunLayer::kGfx};

constexpr int kGlyphW = 10, kGlyphH = 15;

// Glyph cell of a digit: cells 0..8 hold 1..9, cell 9 holds 0.
int DigitCell(int d) { return d == 0 ? 9 : d - 1; }
// Sheets are a single row of 10 x 15 cells, so cell 3 is copied from x 30 to 40. Cells past the
// digits hold extra glyphs: 10 goes between the parts of a date, 11 in front of a style 2 number,
// 12 before the last digit of a style 1 number.
void PutCell(const HIBMP* sheet, int cell, int32_t x, int32_t y) {
  WideUseTransmit(kGlyphW * cell, 0, kGlyphW * (cell + 1), kGlyphH, x, y, sheet);
}
void PutDigit(const HIBMP* sheet, int d, int32_t x, int32_t y) { PutCell(sheet, DigitCell(d), x, y); }

// Takes screen pixels, so callers scale first; MiniString fills through FillRectScaled with design
// pixels instead.
void Box(int32_t l, int32_t t, int32_t r, int32_t b, uint8_t red, uint8_t green, uint8_t blue) {
  RECT rect{l, t, r, b};
  FillRect(BackBuffer(), &rect, red, green, blue);
}

// The digits of value (below 100000) from x0: five at x0.., four at x0..,
// three at x0.., two at x0 + 10.., one at x0 + 20.
void PutNumber(const HIBMP* sheet, uint32_t value, int32_t x0, int32_t y0) {
  // Zero counts as one digit, so it is drawn and not left blank.
  int digits = value >= 10000 ? 5 : value >= 1000 ? 4 : value >= 100 ? 3 : value >= 10 ? 2 : 1;
  // Numbers of up to three digits end at the same place: 7 goes at x0 + 20, 42 at x0 + 10 and x0 +
  // 20. Longer ones grow to the right from x0.
  int32_t x = digits >= 3 ? x0 : digits == 2 ? x0 + 10 : x0 + 20;
  uint32_t power = 1;
  for (int i = 1; i < digits; ++i) power *= 10;
  // For 305 power runs 100, 10, 1 and gives 3, 0, 5; the division of 1 by 10 then makes it 0 and
  // ends the loop.
  for (; power; power /= 10, x += kGlyphW) PutDigit(sheet, static_cast<int>(value / power % 10), x, y0);
}

void FreeAllOf(std::unique_ptr<DIBCLASS>* holders, int count) {
  for (int i = 0; i < count; ++i) holders[i].reset();
}

}  // namespace

const HIBMP*& g_mcDigitSheet = g_run.mcDigitSheet;

void MNAll(uint16_t column, uint16_t y, uint16_t value, int16_t style, uint8_t mode) {
  if (mode == 1) {
    // One filled holder is enough to count as loaded, since a load leaves either both or none.
    if (g_run.mn[0] || g_run.mn[1]) {
      ReportError("%s", B5("MNAll ２重載入"));
      return;
    }
    const HoldMessages m{B5("MNAll DIBCLASS構築失敗"), B5("MNAll GetPNGCHUNKtoHIBMP失敗"), nullptr};
    // The second picture is tried only if the first was held, and a failure of either frees both,
    // so a later mode 1 can start again.
    if (!HoldPicture(g_run.mn[0], 308, 0, 0, m) || !HoldPicture(g_run.mn[1], 309, 0, 0, m)) FreeAllOf(g_run.mn, 2);
    return;
  }
  if (mode == 2) {
    FreeAllOf(g_run.mn, 2);
    return;
  }
  if (mode != 3) return;
  if (!g_run.mn[0] || !g_run.mn[1]) {
    ReportError("%s", B5("MNAll 未載入的PUT"));
    return;
  }
  const HIBMP* sign = g_run.mn[0]->GetLPHIBMP();
  const HIBMP* plain = g_run.mn[1]->GetLPHIBMP();
  if (!sign || !plain) {
    ReportError("%s", B5("MNAll GetLPHIBMP失敗"));
    return;
  }
  // column counts steps of 8 design pixels. The 40 is added to y before scaling; the small offsets
  // further down are screen pixels.
  const int32_t X = ScaleToScreen(column * 8), Y = ScaleToScreen(y + 40);
  if (style == 0) {
    const int32_t x0 = X + 10, y0 = Y + 2;
    // At this one position a two-digit value starts its box at 610, where its first digit goes, so
    // the ten pixels left of it keep their background.
    const int32_t left = x0 == 600 && y0 == 164 && value >= 10 && value <= 99 ? 610 : x0;
    Box(left, y0 - 1, x0 + (value >= 10000 ? 60 : 40), y0 + 20, 31, 116, 167);
    PutNumber(plain, value, x0, y0);
  } else if (style == 2) {
    // The sign cell stands one glyph to the left of this box, outside its fill.
    Box(X, Y, X + 40, Y + 19, 170, 120, 120);
    PutCell(sign, 11, X - 10, Y);
    PutNumber(sign, value, X, Y);
  } else {
    const int32_t x0 = X + 10, y0 = Y + 2;
    // The value is in tenths, with cell 12 put before the last digit: 123 puts 1, 2, cell 12 and 3
    // at x0 + 10, 20, 30 and 40. Below 10 there is no digit to stand before the mark, so it is
    // reported; above 9999 nothing is drawn.
    if (value < 10) {
      ReportError("%s", B5("MiniNumAll 小數點１桁"));
      return;
    }
    if (value >= 100 && value <= 9999) Box(x0, y0 - 1, x0 + 50, y0 + 20, 31, 116, 167);
    if (value >= 1000 && value <= 9999) PutDigit(plain, value / 1000 % 10, x0, y0);
    if (value >= 100 && value <= 9999) PutDigit(plain, value / 100 % 10, x0 + 10, y0);
    // With two digits everything moves one cell left: 45 puts 4 at x0 + 10, the mark at x0 + 20
    // and 5 at x0 + 30.
    const int32_t xt = value >= 100 ? x0 + 20 : x0 + 10;
    if (value <= 9999) {
      PutDigit(plain, value / 10 % 10, xt, y0);
      PutCell(plain, 12, xt + 10, y0);
      PutDigit(plain, value % 10, xt + 20, y0);
    }
  }
}

void MemoriAll(uint16_t column, uint16_t y, uint8_t mode) {
  struct Piece {
    int32_t w, h, dx, dy;
  };
  // Indexed by mode - 3. w and h are picture pixels and are used unscaled; dx and dy are design
  // pixels added to the caller's position before scaling.
  static const Piece kPieces[4] = {{140, 20, 0, 40}, {92, 20, 0, 41}, {92, 20, 0, 41}, {80, 18, 64, 72}};
  if (mode == 1) {
    if (g_run.memoriLoaded) {
      ReportError("%s", B5("MAAll ２重載入"));
      return;
    }
    const HoldMessages m{B5("MemoriAll DIBCLASS確保失敗"), B5("MemoriAll GetPNGCHUNKtoHIBMP失敗"),
                         B5("MemoriAll GetLPHIBMP失敗")};
    for (int i = 0; i < 4; ++i) {
      // One failure drops the pictures already held and leaves the flag at 0, so the puts stay
      // silent and a new load is allowed.
      if (!HoldPicture(g_run.memori[i], 195 + i, kPieces[i].w, kPieces[i].h, m)) {
        FreeAllOf(g_run.memori, 4);
        return;
      }
    }
    g_run.memoriLoaded = 1;
    return;
  }
  if (mode == 2) {
    if (!g_run.memoriLoaded) return;
    FreeAllOf(g_run.memori, 4);
    g_run.memoriLoaded = 0;
    return;
  }
  // The flag stands for all four holders being filled, which is why the put below uses its holder
  // without a test.
  if (mode < 3 || mode > 6 || !g_run.memoriLoaded) return;
  const Piece& p = kPieces[mode - 3];
  const int32_t x = ScaleToScreen(column * 8 + p.dx), top = ScaleToScreen(y + p.dy);
  KeyedPut(BackBuffer(), *g_run.memori[mode - 3]->GetLPHIBMP(), 0, 0, p.w, p.h, x, top);
  if (mode == 6) AddDirty(x, top, x + p.w, top + p.h);
}

void MCAll(uint16_t column, uint16_t y, uint16_t value, uint8_t mode) {
  if (mode == 1) {
    if (g_run.mcLoaded) {
      ReportErrorUtf8("MCAll ２重①みЭ");
      return;
    }
    static const char* const kFiles[4] = {"MCAll file1開啟失敗", "MCAll file2開啟失敗",
                                          "MCAll file3開啟失敗", "MCAll file4開啟失敗"};
    for (int i = 0; i < 4; ++i) {
      // Both the second and third message of picture i name the same file, so the report tells
      // which of the four failed.
      const HoldMessages m{B5("MCAll 記憶體確保失敗"), plat::Big5Literal(kFiles[i]),
                           plat::Big5Literal(kFiles[i])};
      if (!HoldPicture(g_run.mc[i], 6 + i, 0, 0, m)) {
        FreeAllOf(g_run.mc, 4);
        return;
      }
    }
    g_run.mcLoaded = 1;
    // MiniString draws from this pointer, so its dates need an MCAll load first.
    g_mcDigitSheet = g_run.mc[0]->GetLPHIBMP();
    return;
  }
  if (mode == 2) {
    if (!g_run.mcLoaded) {
      ReportError("%s", B5("MCAll 未確保記憶體的開放"));
      return;
    }
    // Cleared before the holders go, so the published pointer never refers to a freed picture.
    g_mcDigitSheet = nullptr;
    FreeAllOf(g_run.mc, 4);
    g_run.mcLoaded = 0;
    return;
  }
  if (mode < 3 || mode > 6 || !g_run.mcLoaded) return;
  const int32_t X = ScaleToScreen(column * 8), Y = ScaleToScreen(y + 40);
  const HIBMP* sheet = g_run.mc[mode - 3]->GetLPHIBMP();
  switch (mode) {
    case 3:
      // The leading 1 is fixed and only the last three digits of value are used: 210 and 1210 both
      // show 1210.
      PutDigit(sheet, 1, X, Y);
      PutDigit(sheet, value / 100 % 10, X + 10, Y);
      PutDigit(sheet, value / 10 % 10, X + 20, Y);
      PutDigit(sheet, value % 10, X + 30, Y);
      break;
    case 4:
      // Pictures lie side by side, 60 wide and counted from 1: value 3 copies x 120 to 180.
      if (value >= 1 && value <= 12) WideUseTransmit(60 * (value - 1), 0, 60 * value, 19, X, Y, sheet);
      break;
    case 5:
      if (value <= 6) WideUseTransmit(50 * value, 0, 50 * (value + 1), 20, X, Y, sheet);
      break;
    case 6: {
      // The large digits ignore column and y: their row is fixed at 90 and their x comes from the
      // calls below. 25 puts cell 1 at 88 and cell 4 at 131.
      auto big = [sheet](int d, int32_t x) {
        const int cell = DigitCell(d);
        WideUseTransmit(50 * cell, 0, 50 * (cell + 1), 51, x, 90, sheet);
      };
      if (value >= 1 && value <= 9) {
        big(value, 112);
      } else if (value >= 10 && value <= 31) {
        big(value / 10, 88);
        big(value % 10, 131);
      }
      break;
    }
  }
  // The same fixed area is marked for modes 3 to 6, whatever the position, and even when value was
  // out of range and nothing was put.
  AddDirty(0, 50, 212, 157);
}

void MiniString(uint16_t column, uint16_t y, int16_t colour, const char* text) {
  if (colour != 0) {
    ReportError("%s", B5("MiniString 黑色以外的指定"));
    return;
  }
  const int32_t dx = column * 8 + 8, dy = y + 56;
  RECT box{dx, dy, dx + 80, dy + 12};
  // The field is wiped before the checks, so a failed call leaves it blank and not showing an old
  // date.
  FillRectScaled(BackBuffer(), &box, 255, 255, 255);
  if (!g_run.mcLoaded || !g_run.mc[0]) {
    ReportError("%s", B5("MiniString year buf empty"));
    return;
  }
  if (!g_mcDigitSheet) {
    ReportError("%s", B5("MiniString dibuf empty"));
    return;
  }
  // A text that is not a date draws no glyph rather than a wrong cell.
  int cells[10] = {0};
  for (int i = 0; i < 10; ++i) {
    // The separator places take cell 10 without looking at the text there.
    if (i == 4 || i == 7) {
      cells[i] = 10;
      continue;
    }
    // All cells are worked out before the first put, so a bad character halfway cannot leave part
    // of a date on screen.
    if (!text || text[i] < '0' || text[i] > '9') return;
    // The first character must be a digit, but a 1 is drawn for it whatever it is, matching the
    // fixed 1 of MCAll mode 3.
    cells[i] = i == 0 ? DigitCell(1) : DigitCell(text[i] - '0');
  }
  // Each glyph position is scaled from design pixels on its own, so rounding does not add up along
  // the ten glyphs.
  for (int i = 0; i < 10; ++i)
    PutCell(g_mcDigitSheet, cells[i], ScaleToScreen(dx + 8 * i), ScaleToScreen(dy));
}
