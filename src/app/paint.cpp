// Paint: burns the paint-time texts into the shown surface, lays the sprite
// layer and the bevel area over it and presents the update rectangle.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "app/main_frame.h"
#include "app/paint_text.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/planar_blits.h"
#include "platform/host.h"
#include "platform/text.h"
#include "text/text_groups.h"
#include "ui/menus.h"

namespace {

constexpr plat::Rect kScreenClip{0, 0, kScreenW, kScreenH};

// A paint's notes: the bytes up to size; the buffer only grows.
struct Notes {
  std::vector<uint8_t> bytes;
  size_t size = 0;
  bool operator==(const Notes& o) const {
    return size == o.size && (size == 0 || std::memcmp(bytes.data(), o.bytes.data(), size) == 0);
  }
};

// What the last paint drew from. The text is not blended, so a paint from
// the same surfaces, texts and flags gives the same pixels again: a page
// that marks itself dirty every frame while nothing changes is not drawn
// and shown anew each time.
struct LastPaint {
  bool valid = false;
  const void* host = nullptr;
  const CScreenSurfaces* screen = nullptr;
  plat::Rect update{};
  bool textsNoted = false;  // texts holds what it drew
  Notes texts;
  RECT sprites{}, bevel{};
  uint8_t solidPage = 0;
  uint64_t surfaceTakes = 0;
  // The copies below hold the surfaces inside update. While paint after
  // paint differs from them they are made only now and then, so that a page
  // that starts drawing the same thing every frame is still found out.
  bool copies = false;
  int misses = 0;      // comparisons that found a change, in a row
  int sinceCopy = 0;   // paints since the copies were last made
  std::vector<uint8_t> shown, sprite, background;
};

struct Run {
  // While set, the text routines only note down what they would draw.
  Notes* notes = nullptr;
  LastPaint last{};
  Notes paintTexts{};  // the texts a paint notes, kept for their room
};
RunHome<Run> g_run{RunLayer::kApp};

void Note(const void* data, size_t n) {
  Notes& notes = *g_run.notes;
  if (notes.bytes.size() - notes.size < n) notes.bytes.resize(std::max(2 * notes.bytes.size(), notes.size + n));
  if (n) std::memcpy(notes.bytes.data() + notes.size, data, n);
  notes.size += n;
}
template <typename T>
void NoteOf(const T& v) {
  Note(&v, sizeof v);
}

constexpr int kMissesBeforeSparing = 4;
constexpr int kPaintsBetweenSpareCopies = 16;

// The copy and the surface agree inside r (held to the screen).
bool SameIn(const std::vector<uint8_t>& copy, const uint8_t* surface, const plat::Rect& r) {
  if (copy.size() != kSurfaceBytes) return false;
  const plat::Rect c = plat::ClampToScreen(r);
  if (c.Empty()) return true;
  const size_t n = static_cast<size_t>(c.right - c.left) * 3;
  for (int32_t y = c.top; y < c.bottom; ++y) {
    const size_t o = PixelOffset(c.left, y);
    if (std::memcmp(copy.data() + o, surface + o, n) != 0) return false;
  }
  return true;
}

// The surface inside r (held to the screen) into the copy, at its place.
void CopyIn(std::vector<uint8_t>& copy, const uint8_t* surface, const plat::Rect& r) {
  copy.resize(kSurfaceBytes);
  const plat::Rect c = plat::ClampToScreen(r);
  if (c.Empty()) return;
  const size_t n = static_cast<size_t>(c.right - c.left) * 3;
  for (int32_t y = c.top; y < c.bottom; ++y) {
    const size_t o = PixelOffset(c.left, y);
    std::memcpy(copy.data() + o, surface + o, n);
  }
}

plat::Rect Meet(const plat::Rect& a, const plat::Rect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

// What of the sprite layer and the background reaches the update
// rectangle: the sprites inside their union (its right column and bottom
// row included), the background inside the bevel area.
plat::Rect SpritesIn(const plat::Rect& update) {
  const RECT& u = g_spriteUnion;
  return Meet(update, {u.left, u.top, u.right + 1, u.bottom + 1});
}
plat::Rect BevelIn(const plat::Rect& update) { return Meet(update, g_bevelRect); }

bool Inside(const plat::Rect& r, const plat::Rect& outer) {
  return r.left >= outer.left && r.top >= outer.top && r.right <= outer.right && r.bottom <= outer.bottom;
}

// What the texts would draw, in order, into notes.
void NoteTexts(uint8_t* shown, uint32_t flags, Notes& notes) {
  notes.size = 0;
  g_run.notes = &notes;
  NoteOf(flags);
  if (flags) PaintTextGroups(shown, flags);
  if (flags & 0x40000) PaintMainWindowLines(shown);
  if (flags & 0x80) PaintMenuItems(shown);
  g_run.notes = nullptr;
}

}  // namespace

void ForgetLastPaint() { g_run.last = LastPaint{}; }

// The pens' fonts by height and width: a font's id never changes once made,
// so a pen looks its font up in this table before it asks the text painter.
// Each entry packs height, width and id; 0 is empty.
namespace {
constexpr size_t kPenFonts = 256;
std::atomic<uint64_t> g_penFonts[kPenFonts];
}  // namespace

PaintPen MakePen(uint8_t* surface, int32_t height, int32_t width) {
  const bool fits = height >= INT16_MIN && height <= INT16_MAX && width >= INT16_MIN && width <= INT16_MAX;
  const uint64_t key = static_cast<uint64_t>(static_cast<uint16_t>(height)) << 48 |
                       static_cast<uint64_t>(static_cast<uint16_t>(width)) << 32;
  std::atomic<uint64_t>& entry =
      g_penFonts[(static_cast<uint32_t>(height) * 31u + static_cast<uint32_t>(width)) % kPenFonts];
  if (fits) {
    const uint64_t held = entry.load(std::memory_order_relaxed);
    if (held != 0 && (held & ~uint64_t{0xFFFFFFFF}) == key) return {surface, static_cast<uint32_t>(held)};
  }
  const plat::FontId id = plat::CreateTextFont(PaintFont(height, width));
  if (fits && id != 0) entry.store(key | id, std::memory_order_relaxed);
  return {surface, id};
}

PaintPen MakePen(uint8_t* surface, const TEXTSLOT& slot, FontRule rule) {
  const plat::FontParams font = SlotFont(slot, rule);
  return MakePen(surface, font.height, font.width);
}

void PaintText(const PaintPen& pen, int32_t x, int32_t y, const char* text, size_t len,
               uint8_t red, uint8_t green, uint8_t blue) {
  if (!text || !pen.surface) return;
  if (len == SIZE_MAX) len = std::strlen(text);
  if (g_run.notes) {
    const int32_t at[] = {static_cast<int32_t>(pen.font), x, y, red, green, blue};
    NoteOf(at);
    NoteOf(len);
    Note(text, len);
    return;
  }
  plat::DrawBig5Text(pen.surface, kScreenClip, pen.font, x, y, text, len, red, green, blue);
}

void PaintFace(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
               size_t len) {
  PaintText(pen, x, y, text, len, c.faceR, c.faceG, c.faceB);
}

void PaintShadow(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
                 size_t len) {
  PaintText(pen, x, y, text, len, c.shadowR, c.shadowG, c.shadowB);
}

void PaintMainWindowLines(uint8_t* surface) {
  TEXTSLOT first;
  GetMyText(&first, 0x40001);
  const PaintPen pen = MakePen(surface, first, FontRule::TwoSm2);
  for (int i = 0; i < 7; ++i) {
    const char* text = MainWindowTexts(static_cast<uint8_t>(i));
    if (!text) continue;
    TEXTSLOT at;
    GetMyText(&at, 0x40001 + i);
    PaintFace(pen, first, at.x, at.y, text, strnlen(text, g_mainWindowGroup.SizeOf(i)));
  }
}

void PaintMenuItems(uint8_t* surface) {
  TEXTSLOT m;
  GetMyText(&m, 128);
  const PaintPen pen = MakePen(surface, m, FontRule::TwoSm2);
  const uint8_t lit = MenuTextMode(240);
  for (int i = 0; i < 20; ++i) {
    const char* text = MenuItemTexts(static_cast<uint8_t>(i));
    if (!text) continue;
    const size_t len = strnlen(text, g_menuItemGroup.SizeOf(i));
    const int32_t r = m.y - 1 + 22 * i;
    if (i == lit) {
      // The area the menu saved under its highlight, else the bar of the text.
      RECT box = MenuItemBar(m, i, len);
      GetMenuHighlightArea(i, &box);
      if (g_run.notes) {
        NoteOf(box);
      } else {
        FillRect(surface, &box, 100, 205, 245);
      }
      PaintFace(pen, m, m.x - 1, r + 2, text, len);
      PaintShadow(pen, m, m.x - 2, m.y + 22 * i, text, len);
    } else {
      PaintShadow(pen, m, m.x - 1, r + 2, text, len);
      PaintFace(pen, m, m.x - 2, m.y + 22 * i, text, len);
    }
  }
}

void CMainFrame::OnPaint(const plat::Rect& update) {
  if (!g_screen || !g_screen->pixels[kSurfBack].Peek()) return;
  // Drawn here, before the count is noted.
  uint8_t* shown = (g_showSolidPage == 1 ? g_screen->pixels[kSurfBackup] : g_screen->pixels[kSurfBack]).Peek();
  const uint32_t flags = g_screen->overlayFlags ? *g_screen->overlayFlags : 0;
  const void* host = plat::HasHost() ? &plat::GetHost() : nullptr;
  LastPaint& last = g_run.last;
  const bool untaken = last.surfaceTakes == g_surfaceTakes;
  const bool sameFrame = last.valid && !g_fullRefresh && last.host == host && last.screen == g_screen &&
                         Inside(update, last.update) && last.solidPage == g_showSolidPage &&
                         std::memcmp(&last.sprites, &g_spriteUnion, sizeof(RECT)) == 0 &&
                         std::memcmp(&last.bevel, &g_bevelRect, sizeof(RECT)) == 0;
  // Surfaces taken since copies were made: unless they are found the same,
  // a miss. And whether this paint makes copies of its own should it draw.
  const int misses = last.misses + (last.valid && last.copies && !untaken ? 1 : 0);
  const bool copyNow = misses < kMissesBeforeSparing || last.sinceCopy + 1 >= kPaintsBetweenSpareCopies;
  // The texts are noted where they decide something: for a paint that may
  // be left out, or one that a later paint may be compared with.
  Notes& texts = g_run.paintTexts;
  const bool noted = copyNow || (sameFrame && (untaken || last.copies));
  if (noted) NoteTexts(shown, flags, texts);
  if (noted && sameFrame && last.textsNoted && last.texts == texts &&
      // No surface was taken to draw in since: the copies still hold.
      (untaken || (last.copies && SameIn(last.shown, shown, update) &&
                   SameIn(last.sprite, g_screen->pixels[kSurfSprite].Peek(), SpritesIn(update)) &&
                   SameIn(last.background, g_screen->pixels[kSurfBackground].Peek(), BevelIn(update))))) {
    if (!untaken) {
      // Found the same: the copies stand for the surfaces as they are now,
      // inside this update, until the next take.
      last.update = update;
      last.surfaceTakes = g_surfaceTakes;
    }
    last.misses = 0;
    return;  // the window shows this already
  }
  last.misses = misses;
  if (flags && !g_fullRefresh) PaintTextGroups(shown, flags);
  CompositeSpriteLayer(1);
  if (flags & 0x40000) PaintMainWindowLines(shown);
  RestoreBevelArea(1);
  if (flags & 0x80) PaintMenuItems(shown);
  const bool refreshed = g_fullRefresh == 1;
  if (refreshed) {
    const RECT whole{};
    CopyScreenRect(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], &whole);
    g_fullRefresh = 0;
  }
  last.valid = !refreshed && g_screen->pixels[kSurfSprite] && g_screen->pixels[kSurfBackground];
  if (last.valid) {
    last.host = host;
    last.screen = g_screen;
    last.update = update;
    last.textsNoted = noted;
    if (noted) std::swap(last.texts, texts);
    last.sprites = g_spriteUnion;
    last.bevel = g_bevelRect;
    last.solidPage = g_showSolidPage;
    last.copies = copyNow;
    ++last.sinceCopy;
    if (copyNow) {
      // Only what a later paint inside this update compares.
      last.sinceCopy = 0;
      CopyIn(last.shown, shown, update);
      CopyIn(last.sprite, g_screen->pixels[kSurfSprite], SpritesIn(update));
      CopyIn(last.background, g_screen->pixels[kSurfBackground], BevelIn(update));
    }
    last.surfaceTakes = g_surfaceTakes;
  }
  if (plat::HasHost()) plat::GetHost().Present(shown, update);
}
