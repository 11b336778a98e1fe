// Big5 text on FreeType: monochrome glyphs, cached per font, placed on a
// fixed half-width grid. A heavy font is emboldened by a second stroke one
// pixel to the right, and each character then advances one pixel more.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/big5.h"
#include "platform/text.h"
#include "platform/text/font_resolve.h"
#include "platform/text/ink_run.h"

namespace plat {
namespace {

constexpr int kDefaultHeight = 12;
constexpr int kSurfaceW = 800, kSurfaceH = 600;
constexpr size_t kMaxGlyphsPerFont = 6000;

// A rendered glyph as the runs of ink of each row, emboldening included,
// so that drawing it copies runs instead of testing pixels.
struct Run {
  int16_t row;    // from the bitmap's top
  int16_t begin;  // columns from the bitmap's left, end exclusive
  int16_t end;
};
struct Glyph {
  int32_t left = 0, top = 0;  // bitmap origin from the pen and the baseline
  std::vector<Run> runs;      // by row, then column
  int32_t rows = 0, columns = 0;  // the inked box, emboldening included
};

struct Font {
  FT_Size size = nullptr;
  int32_t ascent = 0;     // pixels from the cell's top to the baseline
  int32_t halfWidth = 0;  // the cell of one byte
  bool bold = false;      // one more pixel of ink and of advance a character
  std::unordered_map<uint32_t, Glyph> glyphs;
};

using Key = std::tuple<int32_t, int32_t, int32_t, std::string>;

struct Painter {
  std::mutex lock;
  bool tried = false;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string file;
  std::map<Key, FontId> ids;
  std::vector<std::unique_ptr<Font>> fonts;  // FontId - 1
};

Painter& P() {
  static Painter p;
  return p;
}

// Opens the Ming font once; later calls reuse it (or its absence).
bool OpenFace(Painter& p, std::string_view face) {
  if (p.tried) return p.face != nullptr;
  p.tried = true;
  const FontFile f = ResolveFontFile(face);
  if (f.path.empty()) {
    std::fprintf(stderr, "text: no CJK Ming font found (install fonts-arphic-uming)\n");
    return false;
  }
  if (FT_Init_FreeType(&p.library) != 0) return false;
  if (FT_New_Face(p.library, f.path.c_str(), f.index, &p.face) != 0) {
    std::fprintf(stderr, "text: cannot open font %s\n", f.path.c_str());
    p.face = nullptr;
    return false;
  }
  p.file = f.path;
  return true;
}

// The cell of the font in font units: the Windows ascent and descent where
// the font has them, as the cell height counts them.
void CellUnits(FT_Face face, int32_t& ascent, int32_t& cell) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->usWinAscent + os2->usWinDescent > 0) {
    ascent = os2->usWinAscent;
    cell = os2->usWinAscent + os2->usWinDescent;
  } else {
    ascent = face->ascender;
    cell = face->ascender - face->descender;
  }
  if (cell <= 0) {
    ascent = face->units_per_EM * 7 / 8;
    cell = face->units_per_EM;
  }
}

// The em and the ascent in pixels of a font height (see FontParams).
void EmOf(Painter& p, int32_t height, int32_t& em, int32_t& ascentPx) {
  int32_t ascentUnits = 0, cellUnits = 0;
  CellUnits(p.face, ascentUnits, cellUnits);
  const double upem = p.face->units_per_EM ? p.face->units_per_EM : 1000;
  if (height == 0) height = kDefaultHeight;
  int32_t cellPx = 0;
  if (height > 0) {
    cellPx = height;
    em = static_cast<int32_t>(std::lround(height * upem / cellUnits));
  } else {
    em = -height;
    cellPx = static_cast<int32_t>(std::lround(em * cellUnits / upem));
  }
  em = std::clamp(em, 1, 1024);
  ascentPx = static_cast<int32_t>(std::lround(cellPx * static_cast<double>(ascentUnits) / cellUnits));
}

// The half-width of an em: what a font of width 0 takes. Such a font is
// the one asked for with that width.
int32_t OwnHalfWidth(int32_t em) { return (em + 1) / 2; }

int32_t DefaultHalfWidth(Painter& p, int32_t height) {
  int32_t em = 0, ascentPx = 0;
  EmOf(p, height, em, ascentPx);
  return OwnHalfWidth(em);
}

// fp.width is above 0: CreateTextFont resolves width 0 first.
std::unique_ptr<Font> MakeFont(Painter& p, const FontParams& fp) {
  auto font = std::make_unique<Font>();
  if (FT_New_Size(p.face, &font->size) != 0) return nullptr;
  FT_Activate_Size(font->size);
  int32_t em = 0, ascentPx = 0;
  EmOf(p, fp.height, em, ascentPx);
  font->halfWidth = std::min(fp.width, 512);
  // The font of the height's own width draws the face unstretched, em by
  // em, so the face's own bitmaps serve the sizes it has them for; any
  // other width stretches its glyphs to two half-widths.
  const int32_t xEm = fp.width == OwnHalfWidth(em) ? em : font->halfWidth * 2;
  if (FT_Set_Pixel_Sizes(p.face, static_cast<FT_UInt>(xEm), static_cast<FT_UInt>(em)) != 0) {
    FT_Done_Size(font->size);
    return nullptr;
  }
  font->ascent = ascentPx;
  font->bold = fp.weight >= 700;
  return font;
}

const Glyph& GlyphOf(Painter& p, Font& font, uint32_t cp) {
  auto it = font.glyphs.find(cp);
  if (it != font.glyphs.end()) return it->second;
  // The game shows a few thousand characters at most; a cache grown past
  // that (texts from a damaged file) starts again.
  if (font.glyphs.size() >= kMaxGlyphsPerFont) font.glyphs.clear();
  Glyph g;
  FT_Activate_Size(font.size);
  if (FT_Load_Char(p.face, cp, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) == 0) {
    const FT_GlyphSlot slot = p.face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    const int32_t w = static_cast<int32_t>(bm.width), h = static_cast<int32_t>(bm.rows);
    // A bold font inks each pixel and the one to its right.
    const int32_t widen = font.bold ? 1 : 0;
    // Sizes are clamped to 1024 pixels, so rows and columns fit 16 bits.
    for (int32_t y = 0; y < h; ++y) {
      const uint8_t* row = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      auto ink = [&](int32_t x) {
        return bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1) != 0 : row[x] >= 128;
      };
      for (int32_t x = 0; x < w;) {
        if (!ink(x)) {
          ++x;
          continue;
        }
        int32_t end = x + 1;
        while (end < w && ink(end)) ++end;
        g.runs.push_back(Run{static_cast<int16_t>(y), static_cast<int16_t>(x), static_cast<int16_t>(end + widen)});
        g.rows = y + 1;
        g.columns = std::max(g.columns, end + widen);
        x = end;
      }
    }
  }
  return font.glyphs.emplace(cp, std::move(g)).first->second;
}

void Blit(uint8_t* surface, const Rect& clip, const Glyph& g, int32_t penX, int32_t baseline,
          uint8_t red, uint8_t green, uint8_t blue) {
  const InkRun ink(red, green, blue);
  const int32_t x0 = penX + g.left, y0 = baseline - g.top;
  if (x0 >= clip.left && y0 >= clip.top && x0 + g.columns <= clip.right && y0 + g.rows <= clip.bottom) {
    // Wholly inside: no run needs cutting.
    const size_t stride = kSurfaceW * 3;
    uint8_t* origin = surface + (static_cast<size_t>(kSurfaceH - 1 - y0) * kSurfaceW + static_cast<size_t>(x0)) * 3;
    for (const Run& r : g.runs)
      FillInkRun(origin - stride * static_cast<size_t>(r.row) + 3 * static_cast<size_t>(r.begin), r.end - r.begin, ink);
    return;
  }
  for (const Run& r : g.runs) {
    const int32_t y = y0 + r.row;
    if (y < clip.top || y >= clip.bottom) continue;
    const int32_t from = std::max(x0 + r.begin, clip.left), to = std::min(x0 + r.end, clip.right);
    if (from >= to) continue;
    FillInkRun(surface + (static_cast<size_t>(kSurfaceH - 1 - y) * kSurfaceW + static_cast<size_t>(from)) * 3, to - from,
            ink);
  }
}

}  // namespace

FontId CreateTextFont(const FontParams& fp) {
  Painter& p = P();
  std::lock_guard<std::mutex> hold(p.lock);
  if (!OpenFace(p, fp.face)) return 0;
  // Width 0 is the font of the default width: one font, one cache entry.
  FontParams asked = fp;
  if (asked.width <= 0) asked.width = DefaultHalfWidth(p, fp.height);
  const Key key{asked.height, asked.width, asked.weight >= 700 ? 700 : 400, std::string(asked.face)};
  if (auto it = p.ids.find(key); it != p.ids.end()) return it->second;
  std::unique_ptr<Font> font = MakeFont(p, asked);
  if (!font) return 0;
  p.fonts.push_back(std::move(font));
  const FontId id = static_cast<FontId>(p.fonts.size());
  p.ids.emplace(key, id);
  return id;
}

int32_t FontHalfWidth(FontId id) {
  Painter& p = P();
  std::lock_guard<std::mutex> hold(p.lock);
  if (id == 0 || id > p.fonts.size()) return 0;
  return p.fonts[id - 1]->halfWidth;
}

std::string TextFontFile() {
  Painter& p = P();
  std::lock_guard<std::mutex> hold(p.lock);
  OpenFace(p, {});
  return p.file;
}

int32_t DrawBig5Text(uint8_t* surface, const Rect& clipIn, FontId id, int32_t x, int32_t y,
                     const char* text, size_t len, uint8_t red, uint8_t green, uint8_t blue) {
  Painter& p = P();
  std::lock_guard<std::mutex> hold(p.lock);
  if (!text || id == 0 || id > p.fonts.size()) return x;
  Font& font = *p.fonts[id - 1];
  const Rect clip{std::max(clipIn.left, 0), std::max(clipIn.top, 0),
                  std::min(clipIn.right, kSurfaceW), std::min(clipIn.bottom, kSurfaceH)};
  const bool draw = surface && !clip.Empty();
  const int32_t baseline = y + font.ascent;
  const auto* bytes = reinterpret_cast<const uint8_t*>(text);
  size_t i = 0;
  while (i < len) {
    uint32_t cp = 0;
    size_t used = 1;
    if (IsBig5Lead(bytes[i])) {
      if (i + 1 < len) {
        cp = Big5PairToUnicode(bytes[i], bytes[i + 1]);
        used = 2;
      }
    } else if (bytes[i] < 0x80) {
      cp = bytes[i];
    }
    if (draw && cp > 0x20) Blit(surface, clip, GlyphOf(p, font, cp), x, baseline, red, green, blue);
    x += font.halfWidth * static_cast<int32_t>(used) + (font.bold ? 1 : 0);
    i += used;
  }
  return x;
}

}  // namespace plat
