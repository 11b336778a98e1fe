// The screen surfaces, the primitives that draw into them and the dirty
// rectangle. Everything writes the bottom-up BGR bytes directly.
#include "base/surfaces.h"

#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/run_home.h"
#include "platform/host.h"

// While this is null, ScreenSurface returns null, so drawing by surface index writes no pixels.
CScreenSurfaces* g_screen = nullptr;
uint64_t g_surfaceTakes = 0;

namespace {

struct Run {
  // The empty state is inside out, with left and top at their maximum and right and bottom at 0.
  // From it, the first union by min and max simply takes the edges of the added rectangle: {10,
  // 20, 30, 40} gives exactly {10, 20, 30, 40}.
  DirtyRect dirtyRect = {kScreenW, kScreenH, 0, 0, 0};
  RECT bevelRect{};
  RECT spriteUnion{};
  uint8_t fullRefresh = 0;
  uint8_t blinkPhase = 0;
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

// These names refer into g_run. A reset assigns a fresh Run to the same object, so the references
// stay valid and show the start values afterwards.
DirtyRect& g_dirtyRect = g_run.dirtyRect;
RECT& g_bevelRect = g_run.bevelRect;
RECT& g_spriteUnion = g_run.spriteUnion;
uint8_t& g_fullRefresh = g_run.fullRefresh;
uint8_t& g_blinkPhase = g_run.blinkPhase;

namespace {

// A half-open pixel area. Inverted edges count as empty, which lets the clipping below produce
// them without further checks.
struct Span {
  int32_t left, top, right, bottom;  // right and bottom exclusive
  bool Empty() const { return right <= left || bottom <= top; }
};

// Each edge is held only to its own side of the screen: {-5, 10, 820, 700} becomes {0, 10, 800,
// 600}. A rectangle wholly past an edge comes out inverted, such as left 900 and right 800, and
// Span::Empty then rejects it.
Span Clamped(const RECT& r) {
  return {std::max(r.left, 0), std::max(r.top, 0), std::min(r.right, kScreenW),
          std::min(r.bottom, kScreenH)};
}

// An all-zero rectangle stands for the whole screen.
RECT WholeIfZero(const RECT& r) {
  // Only the exact all-zero rectangle is widened. Another empty one, such as {5, 5, 5, 5}, passes
  // through and stays empty.
  RECT whole;
  if (IsRectZero(r)) SetRect(&whole, 0, 0, kScreenW, kScreenH);
  else whole = r;
  return whole;
}

// The first row is one pixel doubled until it is whole; the other rows are
// copies of it.
void FillSpan(uint8_t* surface, const Span& s, uint8_t red, uint8_t green, uint8_t blue) {
  // Must come before the size is worked out: a negative width cast to size_t would become a huge
  // byte count.
  if (s.Empty()) return;
  const size_t bytes = static_cast<size_t>(s.right - s.left) * 3;
  uint8_t* first = surface + PixelOffset(s.left, s.top);
  first[0] = blue;
  first[1] = green;
  first[2] = red;
  // Each copy is at most as long as what is already filled, so source and target do not overlap.
  // For 10 pixels (30 bytes) the copies are 3, 6, 12 and then the remaining 6 bytes.
  for (size_t done = 3; done < bytes;) {
    const size_t n = std::min(done, bytes - done);
    std::memcpy(first + done, first, n);
    done += n;
  }
  for (int32_t y = s.top + 1; y < s.bottom; ++y) std::memcpy(surface + PixelOffset(s.left, y), first, bytes);
}

// Copies the same area from one surface to the other, row by row. A null surface or an empty span
// copies nothing. The dirty rectangle is not touched, so a caller that needs it grown must add the
// area itself.
void CopySpan(uint8_t* dst, const uint8_t* src, const Span& s) {
  if (!dst || !src || s.Empty()) return;
  const size_t bytes = static_cast<size_t>(s.right - s.left) * 3;
  for (int32_t y = s.top; y < s.bottom; ++y)
    std::memmove(dst + PixelOffset(s.left, y), src + PixelOffset(s.left, y), bytes);
}

uint8_t* Surface(int index) { return ScreenSurface(index); }

// x1 is exclusive. The x range is clipped, but y is moved onto the screen, so a line at y 700 is
// drawn in row 599. The dirty rectangle takes the unclipped x range, even when there is no
// surface. Its bottom is at least 1, so this call cannot be mistaken for the all-zero reset.
void HLine(int index, int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b) {
  y = std::clamp(y, 0, kScreenH - 1);
  if (uint8_t* s = Surface(index)) FillSpan(s, {std::max(x0, 0), y, std::min(x1, kScreenW), y + 1}, r, g, b);
  RECT add;
  AddDirtyRect(nullptr, SetRect(&add, x0, y, x1, y + 1));
}

// The upright counterpart of HLine: y1 is exclusive and clipped, while x is moved to the nearest
// column on the screen. The right edge x + 1 is at least 1, which again keeps the added rectangle
// from being all zero.
void VLine(int index, int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b) {
  x = std::clamp(x, 0, kScreenW - 1);
  if (uint8_t* s = Surface(index)) FillSpan(s, {x, std::max(y0, 0), x + 1, std::min(y1, kScreenH)}, r, g, b);
  RECT add;
  AddDirtyRect(nullptr, SetRect(&add, x, y0, x + 1, y1));
}

// dst = src for each pixel of src that is not the key green (B 0, G 255, R 0).
void OverlayPixels(uint8_t* dst, const uint8_t* src, size_t pixels) {
  for (size_t x = 0; x < pixels; ++x, dst += 3, src += 3) {
    if (src[0] == 0 && src[1] == 255 && src[2] == 0) continue;
    dst[0] = src[0];
    dst[1] = src[1];
    dst[2] = src[2];
  }
}

// OverlayPixels over a row, 16 pixels (48 bytes, three vectors) a step: a
// step all key is skipped, one without key copied whole.
void OverlayRow(uint8_t* dst, const uint8_t* src, size_t pixels) {
  size_t x = 0;
#if defined(__SSE2__)
  constexpr uint64_t kStarts = 0x249249249249;  // bits 0, 3, .., 45: each pixel's first byte
  // The key's 255 lies in every third byte, but a vector holds 16 bytes, which is not a multiple
  // of three. The second vector therefore begins on a green byte and the third on a red one, and
  // each needs its own shifted pattern.
  const __m128i key0 = _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0);
  const __m128i key1 = _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1);
  const __m128i key2 = _mm_setr_epi8(0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0);
  // Only full steps run here; the 0 to 15 pixels left over go to OverlayPixels below.
  for (; x + 16 <= pixels; x += 16) {
    const uint8_t* s = src + 3 * x;
    uint8_t* d = dst + 3 * x;
    const __m128i v0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
    const __m128i v1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
    const __m128i v2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
    // One bit for each of the 48 bytes, set where the byte equals the key's byte at that place.
    // The uint16_t casts keep each mask to its own 16 bits before it is shifted into position.
    const uint64_t same = static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v0, key0)))) |
                          static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v1, key1)))) << 16 |
                          static_cast<uint64_t>(static_cast<uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v2, key2)))) << 32;
    // A bit survives only if its byte and the next two match. Masking with kStarts drops matches
    // that straddle two pixels, such as green and red of one followed by blue of the next.
    const uint64_t keyed = same & (same >> 1) & (same >> 2) & kStarts;
    if (keyed == kStarts) continue;
    if (keyed == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), v0);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), v1);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), v2);
      continue;
    }
    // A mixed step visits just the pixels to draw. Clearing the lowest set bit moves to the next
    // one, and the bit number is also the byte offset: bit 6 is the pixel at bytes 6 to 8.
    for (uint64_t drawn = ~keyed & kStarts; drawn; drawn &= drawn - 1) {
      const int at = __builtin_ctzll(drawn);
      std::memcpy(d + at, s + at, 3);
    }
  }
#endif
  // Finishes the row, or does all of it where SSE2 is not available and x is still 0.
  OverlayPixels(dst + 3 * x, src + 3 * x, pixels - x);
}

// Without a host the request is dropped, so drawing code can run with no window.
void RequestRepaint(const RECT& r) {
  if (plat::HasHost()) plat::GetHost().Invalidate({r.left, r.top, r.right, r.bottom});
}

}  // namespace

CScreenSurfaces::CScreenSurfaces() {
  // Surface 0 has its own, smaller size; Clear must use the same two sizes. The trailing
  // parentheses zero the memory.
  pixels[0] = new uint8_t[kSurface0Bytes]();
  for (int i = 1; i < 5; ++i) pixels[i] = new uint8_t[kSurfaceBytes]();
  drawnFlag = new uint8_t(0);
  overlayFlags = new uint32_t(0);
  spare = new uint32_t(0);
}

CScreenSurfaces::~CScreenSurfaces() { Release(); }

// Can run more than once, since every pointer is null afterwards and deleting null does nothing.
// The destructor relies on this after an explicit call. Setting the surfaces to null also moves
// g_surfaceTakes, so a reader of the count notices the change.
void CScreenSurfaces::Release() {
  for (SurfacePtr& p : pixels) {
    delete[] p.Peek();
    p = nullptr;
  }
  delete drawnFlag;
  delete overlayFlags;
  delete spare;
  drawnFlag = nullptr;
  overlayFlags = nullptr;
  spare = nullptr;
}

// Surfaces already released are skipped; the repaint request goes out either way.
void CScreenSurfaces::Clear() {
  if (pixels[0]) std::memset(pixels[0], 0, kSurface0Bytes);
  for (int i : {1, 4, 3, 2})
    if (pixels[i]) std::memset(pixels[i], 0, kSurfaceBytes);
  Invalidate();
}

void CScreenSurfaces::Invalidate() {
  RECT whole;
  RequestRepaint(*SetRect(&whole, 0, 0, kScreenW, kScreenH));
}

// The test for an all-zero rectangle comes before clipping, so one that merely clips down to
// nothing is not widened to the whole screen.
void FillRect(uint8_t* surface, const RECT* r, uint8_t red, uint8_t green, uint8_t blue) {
  if (!surface || !r) return;
  RECT area = WholeIfZero(*r);
  const Span s = Clamped(area);
  FillSpan(surface, s, red, green, blue);
  RECT add;
  AddDirtyRect(nullptr, SetRect(&add, s.left, s.top, s.right, s.bottom));
}

// Scales a copy, leaving the caller's rectangle as it was. Zero scales to zero, so an all-zero
// design rectangle still means the whole screen.
void FillRectScaled(uint8_t* surface, const RECT* designRect, uint8_t red, uint8_t green,
                    uint8_t blue) {
  if (!surface || !designRect) return;
  RECT r = *designRect;
  ScaleRect(&r);
  FillRect(surface, &r, red, green, blue);
}

void DrawHLine1(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b) { HLine(1, x0, x1, y, r, g, b); }
void DrawHLine2(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b) { HLine(2, x0, x1, y, r, g, b); }
void DrawHLine3(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b) { HLine(3, x0, x1, y, r, g, b); }
void DrawVLine1(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b) { VLine(1, y0, y1, x, r, g, b); }
void DrawVLine2(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b) { VLine(2, y0, y1, x, r, g, b); }
void DrawVLine3(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b) { VLine(3, y0, y1, x, r, g, b); }

void DrawGauge(uint8_t* surface, const RECT* designRect, uint16_t splitX, int style) {
  if (!surface || !designRect) return;
  RECT r = *designRect;
  ScaleRect(&r);
  const Span s = Clamped(r);
  // The split is held inside the bar, so either part may be empty. The inner max keeps the upper
  // bound from falling below the lower one when the span is inverted, which std::clamp requires. A
  // design rectangle from 100 to 200 with splitX 140 gives a bar from 125 to 250 split at 175.
  const int32_t split = std::clamp<int32_t>(ScaleToScreenU16(splitX), s.left, std::max(s.left, s.right));
  if (style == 1) {
    FillSpan(surface, {s.left, s.top, split, s.bottom}, 220, 120, 220);
    FillSpan(surface, {split, s.top, s.right, s.bottom}, 190, 190, 210);
  } else {
    FillSpan(surface, {s.left, s.top, split, s.bottom}, 220, 110, 110);
    FillSpan(surface, {split, s.top, s.right, s.bottom}, 190, 130, 130);
  }
  RECT add;
  AddDirtyRect(nullptr, SetRect(&add, s.left, s.top, s.right, s.bottom));
  // Asks for the whole screen to be repainted, not just the gauge's area.
  if (g_screen) g_screen->Invalidate();
}

void DrawBlinkBox(uint8_t* surface, const RECT* designRect) {
  if (!surface || !designRect) return;
  RECT r = *designRect;
  ScaleRect(&r);
  const Span s = Clamped(r);
  // Phases 0 and 1 show the first colour, 2 and 3 the second, so the colour changes every two
  // calls. The phase is shared: drawing several boxes advances it once for each.
  if (g_blinkPhase < 2) FillSpan(surface, s, 190, 190, 210);
  else FillSpan(surface, s, 170, 120, 120);
  g_blinkPhase = static_cast<uint8_t>((g_blinkPhase + 1) & 3);
  RECT add;
  AddDirtyRect(nullptr, SetRect(&add, s.left, s.top, s.right, s.bottom));
}

void CopyScreenRect(uint8_t* dst, const uint8_t* src, const RECT* designRect) {
  if (!designRect) return;
  RECT r = *designRect;
  ScaleRect(&r);
  const Span s = Clamped(r);
  RECT clamped;
  SetRect(&clamped, s.left, s.top, s.right, s.bottom);
  CopySpan(dst, src, Clamped(WholeIfZero(clamped)));
}

// Takes screen pixels and does not scale them, unlike CopyScreenRect.
void CopyScreenRectXY(uint8_t* dst, const uint8_t* src, int32_t left, int32_t top,
                      int32_t right, int32_t bottom) {
  RECT r;
  SetRect(&r, left, top, right, bottom);
  CopySpan(dst, src, Clamped(WholeIfZero(r)));
}

// Nonzero copies the bevel rectangle from the background to the back surface; 0 only forgets the
// rectangle. Restore before forgetting, or the area is lost.
void RestoreBevelArea(int on) {
  if (!on) {
    g_bevelRect = RECT{};
    return;
  }
  // An empty bevel rectangle copies nothing (not the whole screen).
  CopySpan(Surface(kSurfBack), Surface(kSurfBackground), Clamped(g_bevelRect));
}

// 1 lays the sprite surface over the back surface within the union; 0 fills with the key green,
// which OverlayRow skips, and empties the union. Other values do nothing. Compositing has to come
// first, because the second mode discards the union.
void CompositeSpriteLayer(int on) {
  RECT& u = g_spriteUnion;
  if (on == 1) {
    uint8_t* back = Surface(kSurfBack);
    const uint8_t* sprite = Surface(kSurfSprite);
    if (!back || !sprite) return;
    // The union includes its right column and bottom row; a union grown past
    // an edge is held to the screen before anything is read.
    const int32_t x0 = std::max(u.left, 0), y0 = std::max(u.top, 0);
    // The last column and row are inclusive here, hence 799 and 599 as limits and the + 1 in the
    // width: a union from x 10 to 19 overlays 10 pixels. Inverted x must be caught, as the width
    // is cast to size_t; inverted y simply ends the loop.
    const int32_t x1 = std::min(u.right, kScreenW - 1), y1 = std::min(u.bottom, kScreenH - 1);
    if (x1 < x0) return;
    for (int32_t y = y0; y <= y1; ++y) {
      const size_t o = PixelOffset(x0, y);
      OverlayRow(back + o, sprite + o, static_cast<size_t>(x1 - x0 + 1));
    }
  } else if (on == 0) {
    // An empty union is all zero, which FillRect takes as the whole layer.
    FillRect(Surface(kSurfSprite), &u, 0, 255, 0);
    // Emptied only after the fill, which reads the old edges through u.
    u = RECT{};
  }
}

uint8_t* GetFullRefreshFlag() { return &g_fullRefresh; }

// Converts in place: columns are 8 pixels wide, so left 2 and right 4 become 17 and 39. Top moves
// down by one and bottom is left alone.
RECT* CellRectToPixels(RECT* cells) {
  if (!cells) return cells;
  cells->left = cells->left * 8 + 1;
  cells->top = cells->top + 1;
  cells->right = cells->right * 8 + 7;
  return cells;
}

int32_t ScaleToScreen(int32_t v) {
  // The product is formed in 64 bits so that a large v cannot overflow before the division.
  return static_cast<int32_t>(static_cast<int64_t>(v) * 5 / 4);  // x 1.25, toward zero
}

// The result wraps at 16 bits: 52428 gives 65535, and 52429 gives 0.
uint16_t ScaleToScreenU16(uint16_t v) { return static_cast<uint16_t>(static_cast<uint32_t>(v) * 5 / 4); }

// Not an exact inverse of ScaleToScreen, since both drop the fraction: 3 scales to 3 and comes
// back as 2.
int32_t ScaleToDesign(int32_t v) {
  // The single-precision 0.8 rounds up slightly, so 799 still gives 639.
  return static_cast<int32_t>(static_cast<double>(v) * static_cast<double>(0.8f));
}

// Edges are scaled one by one, so rectangles that share an edge still meet, though equal widths
// may differ by a pixel: 3 to 4 becomes 3 to 5.
void ScaleRect(RECT* r) {
  if (!r) return;
  r->left = ScaleToScreen(r->left);
  r->top = ScaleToScreen(r->top);
  r->right = ScaleToScreen(r->right);
  r->bottom = ScaleToScreen(r->bottom);
}

// rect all zero: reset to the empty state. rect null: fetch; a dirty
// rectangle that was never set reads as all zero. out may be null.
RECT* AddDirtyRect(RECT* out, const RECT* rect) {
  DirtyRect& d = g_dirtyRect;
  if (rect && !IsRectZero(*rect)) {
    // Grows to the box around both: {10, 20, 30, 40} with {5, 25, 15, 50} gives {5, 20, 30, 50}.
    d.left = std::min(d.left, rect->left);
    d.top = std::min(d.top, rect->top);
    d.right = std::max(d.right, rect->right);
    d.bottom = std::max(d.bottom, rect->bottom);
    d.set = 1;
  } else if (rect) {
    d = {kScreenW, kScreenH, 0, 0, 0};
  } else if (!d.set) {
    d.left = d.top = d.right = d.bottom = 0;
  }
  // Fetching a set rectangle does not clear it; that takes a separate call with an all-zero
  // rectangle.
  if (out) SetRect(out, d.left, d.top, d.right, d.bottom);
  return out;
}

void InvalidateMainRect(const RECT& r) { RequestRepaint(r); }
