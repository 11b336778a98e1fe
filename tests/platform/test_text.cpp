/*
 * Checks Big5 text drawing on an 800 by 600 surface of three bytes a pixel: font lookup, advance,
 * clipping, weight, large glyphs and the runs that ink is written in. The drawing tests get a font
 * from Ming, paint into a fresh Canvas and count inked pixels inside rectangles, so they state
 * where ink may and may not lie and need no stored pictures. The bitmap test compares shapes
 * instead: Drawn and Rendered reduce the painter's output and FreeType's own to the same trimmed
 * rows of text.
 */
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "picture_archive.h"
#include "platform/big5.h"
#include "platform/text.h"
#include "platform/text/font_resolve.h"
#include "platform/text/ink_run.h"
#include "sampledata.h"

namespace {

// The four numbers are left, top, right and bottom edges, the last two exclusive, not a position
// and a size.
constexpr plat::Rect kWhole{0, 0, 800, 600};

// A black surface whose rows are stored bottom up, with the bytes of a pixel in the order blue,
// green, red. At takes y counted from the top and flips it: the pixel at (0, 0) starts at byte 599
// * 800 * 3 = 1437600. Neither At nor Ink checks its range, so callers stay within 800 by 600.
struct Canvas {
  std::vector<uint8_t> px = std::vector<uint8_t>(800 * 600 * 3, 0);
  const uint8_t* At(int x, int y) const { return &px[((599 - y) * 800 + x) * 3]; }
  // The right and bottom edges are exclusive, so neighbouring rectangles never count a pixel
  // twice. A pixel counts when any of its three bytes is nonzero, which means black text would
  // count as no ink.
  int Ink(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += At(x, y)[0] | At(x, y)[1] | At(x, y)[2] ? 1 : 0;
    return n;
  }
  int Ink() const { return Ink(0, 0, 800, 600); }
};

// The default weight of 900 is a heavy one, which adds a pixel of advance to a character; tests
// that need the plain glyph pass 400.
plat::FontId Ming(int32_t h, int32_t w, int32_t weight = 900) {
  return plat::CreateTextFont({h, w, weight, B5("細明體")});
}

TEST(TextPainter, MingFaceResolvesToACjkFont) {
  EXPECT_FALSE(plat::TextFontFile().empty());
  EXPECT_NE(Ming(20, 10), 0u);
}

TEST(TextPainter, FontsAreCachedByTheirParameters) {
  EXPECT_EQ(Ming(20, 10), Ming(20, 10));
  EXPECT_NE(Ming(20, 10), Ming(20, 7));
  EXPECT_NE(Ming(20, 10), Ming(20, 10, 400));
}

// A font of width 0 is the font of its height's own width: the same glyphs
// at the same advance, so a label drawn in one covers the other exactly.
TEST(TextPainter, WidthZeroDrawsAsItsOwnWidth) {
  const std::string row = B5("ＡＢ設定明體 Ag12「」");
  for (int32_t height : {12, 14, 16, 20, 24, 30, -20}) {
    for (int32_t weight : {400, 900}) {
      SCOPED_TRACE("height " + std::to_string(height) + " weight " + std::to_string(weight));
      const plat::FontId zero = Ming(height, 0, weight);
      const int32_t half = plat::FontHalfWidth(zero);
      // A half-width of 0 would make the second font the same request as the first, and the
      // comparison below would prove nothing.
      ASSERT_GT(half, 0);
      const plat::FontId own = Ming(height, half, weight);
      EXPECT_EQ(plat::FontHalfWidth(own), half);
      Canvas a, b;
      const int32_t endA =
          plat::DrawBig5Text(a.px.data(), kWhole, zero, 30, 40, row.data(), row.size(), 255, 255, 255);
      const int32_t endB =
          plat::DrawBig5Text(b.px.data(), kWhole, own, 30, 40, row.data(), row.size(), 255, 255, 255);
      EXPECT_EQ(endA, endB);
      // Two blank surfaces would also be equal, so some ink is required first.
      EXPECT_GT(a.Ink(), 0);
      EXPECT_TRUE(a.px == b.px);
    }
  }
}

// Inked pixels as rows of '#' and '.', cut to their bounding box.
using Pattern = std::vector<std::string>;

// The limits start inverted, so ink with no set pixel leaves top above bottom and gives an empty
// pattern. Ink at (3, 5) and (4, 6) gives the two rows "#." and ".#". Cutting to the box drops the
// position, so only shapes are compared.
Pattern Trim(const std::vector<std::vector<bool>>& ink) {
  int top = INT32_MAX, bottom = -1, left = INT32_MAX, right = -1;
  for (int y = 0; y < static_cast<int>(ink.size()); ++y)
    for (int x = 0; x < static_cast<int>(ink[y].size()); ++x)
      if (ink[y][x]) top = std::min(top, y), bottom = std::max(bottom, y), left = std::min(left, x),
                     right = std::max(right, x);
  Pattern p;
  for (int y = top; y <= bottom; ++y) {
    std::string row;
    for (int x = left; x <= right; ++x) row += ink[y][x] ? '#' : '.';
    p.push_back(row);
  }
  return p;
}

Pattern Drawn(plat::FontId f, const std::string& pair) {
  Canvas cv;
  plat::DrawBig5Text(cv.px.data(), kWhole, f, 100, 100, pair.data(), pair.size(), 255, 255, 255);
  // The window covers 50 to 249 both ways while the text starts at 100, so ink that strays left of
  // or above the origin still shows up. One byte per pixel is enough to test because the text is
  // white.
  std::vector<std::vector<bool>> ink(200, std::vector<bool>(200));
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) ink[y][x] = cv.At(x + 50, y + 50)[0] != 0;
  return Trim(ink);
}

// FreeType's own rendering of one character at em x em pixels, from the
// face's bitmaps or from its outlines.
Pattern Rendered(FT_Face face, int em, uint32_t cp, bool outlines) {
  if (FT_Set_Pixel_Sizes(face, em, em) != 0) return {};
  // FreeType prefers a bitmap stored in the face when one fits the size; FT_LOAD_NO_BITMAP makes
  // it render the outline instead.
  const FT_Int32 flags = FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME | (outlines ? FT_LOAD_NO_BITMAP : 0);
  if (FT_Load_Char(face, cp, flags) != 0) return {};
  const FT_Bitmap& bm = face->glyph->bitmap;
  std::vector<std::vector<bool>> ink(bm.rows, std::vector<bool>(bm.width));
  for (unsigned y = 0; y < bm.rows; ++y)
    for (unsigned x = 0; x < bm.width; ++x) {
      // The pitch is signed and y is not, so the cast keeps the product signed.
      const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      // A mono row packs eight pixels to a byte, leftmost in the highest bit: x = 10 reads byte 1
      // shifted right by 5. Otherwise a byte is one pixel and counts as ink from half coverage up.
      ink[y][x] = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
    }
  return Trim(ink);
}

// Small text of width 0 is drawn unstretched, so the face's hand-made
// bitmaps serve it: dense characters drawn from the outlines at these
// sizes run their strokes together.
TEST(TextPainter, SmallTextOfWidthZeroDrawsTheFacesOwnBitmaps) {
  const plat::FontFile file = plat::ResolveFontFile(B5("細明體"));
  ASSERT_FALSE(file.path.empty());
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  FT_Face face = nullptr;
  ASSERT_EQ(FT_New_Face(library, file.path.c_str(), file.index, &face), 0);
  if (!FT_HAS_FIXED_SIZES(face)) {
    // Closing the library also frees the face opened from it.
    FT_Done_FreeType(library);
    GTEST_SKIP() << file.path << " has no bitmaps of its own";
  }
  // The same ten characters as code points for FreeType and as Big5 for the painter, where
  // character i takes the two bytes from 2 * i.
  const char32_t dense[] = U"體力腕力年齡體重狀態";
  const std::string big5 = B5("體力腕力年齡體重狀態");
  for (int32_t height : {12, 14, 16}) {
    SCOPED_TRACE("height " + std::to_string(height));
    const plat::FontId f = Ming(height, 0, 400);
    // The em is the cell less its leading: one of these two.
    int em = 0;
    // The first character settles the em, and the others must then match at that same size.
    for (int candidate : {height - 1, height})
      if (Drawn(f, big5.substr(0, 2)) == Rendered(face, candidate, dense[0], false)) em = candidate;
    ASSERT_NE(em, 0) << "the first character is not the face's bitmap at either em";
    bool outlinesDiffer = false;
    for (size_t i = 0; i < 10; ++i) {
      SCOPED_TRACE("character " + std::to_string(i));
      const Pattern bitmap = Rendered(face, em, dense[i], false);
      // An empty pattern is also what a failed load returns, so it must not pass as a match.
      ASSERT_FALSE(bitmap.empty());
      EXPECT_EQ(Drawn(f, big5.substr(2 * i, 2)), bitmap);
      outlinesDiffer |= Rendered(face, em, dense[i], true) != bitmap;
    }
    // If outlines gave the same shapes, the matches above could not tell which of the two the
    // painter had used.
    EXPECT_TRUE(outlinesDiffer) << "the face draws these from its outlines alike";
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// The returned value is the x where the text ends. For the cut pair, three bytes hold one whole
// character and a lone lead byte: 100 + 10 * 3 = 130 at weight 400, and 132 at 900 with one more
// pixel for each of the two characters.
TEST(TextPainter, EveryByteTakesTheHalfWidthAndAHeavyCharacterOneMore) {
  struct Case {
    const char* name;
    std::string text;
    size_t len;
    int32_t halves, characters;
  };
  const std::string pair = B5("明");
  const Case cases[] = {
      {"ascii", "AB1", 3, 3, 3},
      {"full width", pair + pair, 4, 4, 2},
      {"lead byte cut by the count", pair + pair, 3, 3, 2},
      {"undecodable pair keeps its width", "\x81\x30xy", 4, 4, 3},
      {"lead byte at the end", "a\xA4", 2, 2, 2},
  };
  for (int32_t weight : {400, 900}) {
    const plat::FontId f = Ming(20, 10, weight);
    ASSERT_EQ(plat::FontHalfWidth(f), 10);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " weight " + std::to_string(weight));
      Canvas cv;
      EXPECT_EQ(plat::DrawBig5Text(cv.px.data(), kWhole, f, 100, 50, c.text.data(), c.len, 255, 255, 255),
                100 + 10 * c.halves + (weight >= 700 ? c.characters : 0));
    }
  }
}

TEST(TextPainter, UndecodableAndCutBytesDrawNothing) {
  const plat::FontId f = Ming(20, 10);
  Canvas cv;
  const std::string pair = B5("明");
  plat::DrawBig5Text(cv.px.data(), kWhole, f, 0, 0, "\x81\x30", 2, 255, 255, 255);
  plat::DrawBig5Text(cv.px.data(), kWhole, f, 0, 100, pair.data(), 1, 255, 255, 255);
  EXPECT_EQ(cv.Ink(), 0);
  // The whole pair in the same font does paint, so the blank result above comes from the bytes and
  // not from a font that draws nothing.
  plat::DrawBig5Text(cv.px.data(), kWhole, f, 0, 200, pair.data(), 2, 255, 255, 255);
  EXPECT_GT(cv.Ink(0, 200, 20, 220), 20);
}

// The keyboard's kana pairs (read through the table beside CP950) paint.
TEST(TextPainter, TheKeyboardKanaPairsPaint) {
  const plat::FontId f = Ming(20, 10);
  for (const char* pair : {"\xC6\xE3", "\xC7\xBD"}) {
    SCOPED_TRACE(plat::Big5ToUtf8(pair));
    Canvas cv;
    plat::DrawBig5Text(cv.px.data(), kWhole, f, 0, 0, pair, 2, 255, 255, 255);
    EXPECT_GT(cv.Ink(0, 0, 20, 20), 20);
  }
}

TEST(TextPainter, TheCellTopIsTheOrigin) {
  const plat::FontId f = Ming(20, 10);
  Canvas cv;
  const std::string t = B5("體");
  plat::DrawBig5Text(cv.px.data(), kWhole, f, 40, 40, t.data(), t.size(), 255, 255, 255);
  EXPECT_EQ(cv.Ink(0, 0, 800, 40), 0);
  EXPECT_EQ(cv.Ink(0, 60, 800, 600), 0);
  EXPECT_EQ(cv.Ink(0, 0, 40, 600), 0);
  // The cell is 20 wide from x = 40; the limit of 62 leaves room for the extra pixel of the heavy
  // weight.
  EXPECT_GT(cv.Ink(40, 40, 62, 60), 30);
}

// Blended edges would change when painted over, and would show as colours between ink and
// background. The three colour parts differ so that swapped bytes are noticed: 200, 100, 50 is
// stored as 50, 100, 200.
TEST(TextPainter, MonochromeAndStableWhenDrawnAgain) {
  const plat::FontId f = Ming(24, 12);
  const std::string t = B5("細明體 Level 12");
  Canvas once, twice;
  plat::DrawBig5Text(once.px.data(), kWhole, f, 10, 10, t.data(), t.size(), 200, 100, 50);
  plat::DrawBig5Text(twice.px.data(), kWhole, f, 10, 10, t.data(), t.size(), 200, 100, 50);
  plat::DrawBig5Text(twice.px.data(), kWhole, f, 10, 10, t.data(), t.size(), 200, 100, 50);
  EXPECT_EQ(once.px, twice.px);
  for (size_t i = 0; i < once.px.size(); i += 3) {
    const bool bg = once.px[i] == 0 && once.px[i + 1] == 0 && once.px[i + 2] == 0;
    const bool ink = once.px[i] == 50 && once.px[i + 1] == 100 && once.px[i + 2] == 200;
    ASSERT_TRUE(bg || ink) << "pixel " << i / 3;
  }
}

// Four characters of about 20 pixels run past both sides of the clip, which lets only columns 20
// to 39 through.
TEST(TextPainter, ClipsToTheRectangleAndTheSurface) {
  const plat::FontId f = Ming(20, 10);
  const std::string t = B5("明明明明");
  Canvas cv;
  plat::DrawBig5Text(cv.px.data(), {20, 0, 40, 600}, f, 0, 0, t.data(), t.size(), 255, 255, 255);
  EXPECT_EQ(cv.Ink(0, 0, 20, 600) + cv.Ink(40, 0, 800, 600), 0);
  EXPECT_GT(cv.Ink(20, 0, 40, 20), 0);
  // Past every edge: nothing is written outside the buffer (ASan).
  for (auto [x, y] : {std::pair{-15, -15}, {790, 590}, {-400, 300}, {780, -8}})
    plat::DrawBig5Text(cv.px.data(), kWhole, f, x, y, t.data(), t.size(), 255, 255, 255);
}

TEST(TextPainter, HeightRulesAndBold) {
  const std::string t = B5("明");
  // The em height (negative) draws taller glyphs than the same cell height.
  Canvas cell, em;
  plat::DrawBig5Text(cell.px.data(), kWhole, Ming(20, 0), 0, 0, t.data(), 2, 255, 255, 255);
  plat::DrawBig5Text(em.px.data(), kWhole, Ming(-20, 0), 0, 0, t.data(), 2, 255, 255, 255);
  EXPECT_GE(em.Ink(), cell.Ink());
  // Height 0 stands for a default height, with the same half-width as height 12.
  EXPECT_EQ(plat::FontHalfWidth(Ming(0, 0)), plat::FontHalfWidth(Ming(12, 0)));
  Canvas thin, bold;
  plat::DrawBig5Text(thin.px.data(), kWhole, Ming(20, 10, 400), 0, 0, t.data(), 2, 255, 255, 255);
  plat::DrawBig5Text(bold.px.data(), kWhole, Ming(20, 10, 900), 0, 0, t.data(), 2, 255, 255, 255);
  EXPECT_GT(bold.Ink(), thin.Ink());
  // A width scales the half-width.
  EXPECT_EQ(plat::FontHalfWidth(Ming(20, 7)), 7);
}

// A run writes its pixels' B G R bytes, pixel by pixel, and not one byte
// outside them, at every length and at every alignment of the row.
TEST(TextPainter, InkRunsWriteExactlyTheirPixels) {
  struct Colour {
    uint8_t r, g, b;
  } const colours[] = {{255, 255, 255}, {250, 128, 3}, {1, 2, 3}, {0, 0, 0}};
  // Spare bytes on both sides of the longest run, there to catch a write that starts early or ends
  // late.
  constexpr size_t kBefore = 11, kAfter = 11, kMost = 70;
  for (const Colour& c : colours) {
    const plat::InkRun ink(c.r, c.g, c.b);
    // Eight consecutive shifts put the start of the run at every remainder of an address divided
    // by 8.
    for (size_t shift = 0; shift < 8; ++shift)
      for (int32_t n = 0; n <= static_cast<int32_t>(kMost); ++n) {
        // The filler 0xA5 occurs in none of the colours, so a stray byte always differs from it. A
        // run of 0 pixels must leave the whole row as filler.
        std::vector<uint8_t> row(shift + kBefore + 3 * kMost + kAfter, 0xA5), expected = row;
        uint8_t* px = row.data() + shift + kBefore;
        for (int32_t i = 0; i < n; ++i) {
          expected[shift + kBefore + 3 * i] = c.b;
          expected[shift + kBefore + 3 * i + 1] = c.g;
          expected[shift + kBefore + 3 * i + 2] = c.r;
        }
        plat::FillInkRun(px, n, ink);
        EXPECT_EQ(row, expected) << "colour " << int{c.r} << "," << int{c.g} << "," << int{c.b} << ", " << n
                                 << " pixels, shift " << shift;
      }
  }
}

// Glyphs past 255 pixels keep their rows and columns in full: the ink
// reaches the lower and right parts of the cell, and no further.
TEST(TextPainter, LargeGlyphsKeepTheirFarRowsAndColumns) {
  struct Case {
    const char* utf8;
    int32_t h, w;
  };
  // 一 has few runs at any size, 國 many.
  const Case cases[] = {{"國", 200, 100}, {"國", 300, 150}, {"國", 560, 280}, {"一", 560, 0},
                        {"一", 400, 200}, {"一", 120, 300}, {"國", 120, 300}};
  for (const Case& c : cases) {
    const std::string t = plat::Big5Literal(c.utf8);
    Canvas cv;
    const plat::FontId f = Ming(c.h, c.w);
    plat::DrawBig5Text(cv.px.data(), kWhole, f, 0, 0, t.data(), t.size(), 255, 255, 255);
    // A full-width character takes two half-widths. Asking the font also covers the case whose
    // requested width is 0.
    const int32_t w = 2 * plat::FontHalfWidth(f);
    const std::string name = c.utf8 + (" " + std::to_string(c.h) + "x" + std::to_string(c.w));
    EXPECT_GT(cv.Ink(0, c.h * 2 / 5, 800, 600), 0) << name << ": the lower part";
    EXPECT_GT(cv.Ink(w * 3 / 4, 0, 800, 600), 0) << name << ": the rightmost quarter";
    if (t == plat::Big5Literal("一")) {
      EXPECT_EQ(cv.Ink(0, 0, 800, c.h / 5), 0) << name << ": above the stroke";
    }
    // Two rows and three columns of slack are allowed past the cell: at 300 by 150 ink must end
    // before row 302 and column 303.
    EXPECT_EQ(cv.Ink(0, c.h + 2, 800, 600) + cv.Ink(w + 3, 0, 800, 600), 0) << name << ": past the cell";
  }
}

// Writes a sample of the painter's output for a look: QV_TEXT_SAMPLE=file.png
TEST(TextPainter, SampleImage) {
  const char* out = std::getenv("QV_TEXT_SAMPLE");
  if (!out) GTEST_SKIP();
  Canvas cv;
  const std::string t = B5("細明體：養成 Level 12 GOLD 「你好」。");
  int y = 10;
  for (int h : {12, 14, 16, 18, 20, 24}) {
    plat::DrawBig5Text(cv.px.data(), kWhole, Ming(h, h / 2), 10, y, t.data(), t.size(), 255, 255, 255);
    // The tops fall at 10, 28, 48, 70, 94 and 120, so the last line ends at 144, inside the 200
    // rows that are saved.
    y += h + 6;
  }
  sampledata::RgbImage im(800, 200);
  for (int yy = 0; yy < 200; ++yy)
    for (int x = 0; x < 800; ++x) {
      const uint8_t* p = cv.At(x, yy);
      // The surface holds blue first and the image takes red first, so the bytes are passed in
      // reverse.
      im.Set(x, yy, p[2], p[1], p[0]);
    }
  ASSERT_TRUE(sampledata::WriteBytes(out, sampledata::EncodePng(im)));
}

}  // namespace
