/*
 * Draws pictures onto the screen surfaces, leaving out key-green pixels. The archive entry points
 * share one path: load the work picture, test it with Fits, copy it with KeyedCopy, release it and
 * record the changed area. They differ in their units, their target surface and whether the area
 * goes to the dirty list, the sprite union or both. After a successful load each exit must release
 * the picture. WideUseTransmit instead draws a picture its caller holds, so it neither loads nor
 * releases one.
 */
#include "gfx/blits.h"

#include <algorithm>

#include "base/report.h"
#include "base/surfaces.h"
#include "gfx/archive.h"
#include "gfx/blend_kernels.h"
#include "platform/big5.h"

namespace {

uint8_t* Surface(int index) { return ScreenSurface(index); }

// The source rectangle lies in the picture and its copy at (x, y) inside
// the screen.
bool Fits(const HIBMP& bmp, int32_t x, int32_t y, const RECT& src) {
  // Equal edges pass: an empty rectangle is accepted and copies no rows. Refusing negative edges
  // first also keeps the subtractions below from overflowing.
  if (src.left < 0 || src.top < 0 || src.left > src.right || src.top > src.bottom) return false;
  if (static_cast<int64_t>(src.right) > bmp.width || static_cast<int64_t>(src.bottom) > bmp.height)
    return false;
  if (x < 0 || y < 0) return false;
  // The position is widened before the addition, so an x close to the 32-bit limit cannot wrap
  // round to a small sum and pass.
  return static_cast<int64_t>(x) + (src.right - src.left) <= kScreenW &&
         static_cast<int64_t>(y) + (src.bottom - src.top) <= kScreenH;
}

// Keyed copy: source R G B into the surface's B G R.
void KeyedCopy(uint8_t* surface, const HIBMP& bmp, const RECT& src, int32_t x, int32_t y) {
  // Nothing is clipped or checked here, so callers must have passed Fits first. With src.top 10
  // and y 50, picture row 12 lands on screen row 52.
  const size_t stride = PictureStride(bmp.width);
  for (int32_t row = src.top; row < src.bottom; ++row)
    KeyedSwapRow(surface + PixelOffset(x, y + row - src.top), bmp.pixels + stride * row + 3 * static_cast<size_t>(src.left),
                 static_cast<size_t>(src.right - src.left));
  if (g_screen && g_screen->drawnFlag) *g_screen->drawnFlag = 1;
}

RECT Whole(const HIBMP& bmp) {
  return {0, 0, static_cast<int32_t>(bmp.width), static_cast<int32_t>(bmp.height)};
}

void MarkDirty(int32_t l, int32_t t, int32_t r, int32_t b) {
  RECT rc{l, t, r, b};
  AddDirtyRect(nullptr, &rc);
}

// Selects how RectBlit records its area: Dirty adds a dirty rectangle, Sprite only grows the
// sprite union.
enum class Mark : uint8_t { Dirty, Sprite };

// The shared body of the rectangle blits; positions already in screen pixels.
bool RectBlit(const char* name, int32_t n, int surface, Mark mark, int32_t x, int32_t y,
              const RECT& src) {
  const HIBMP* bmp = LoadWorkPicture(name, n);
  if (!bmp) return false;
  uint8_t* dst = Surface(surface);
  if (!dst || !Fits(*bmp, x, y, src)) {
    // A missing surface fails silently; only a rectangle that does not fit is reported.
    if (dst) ReportError("%s %s", name, B5("矩形畫面外"));
    ReleaseWorkPicture();
    return false;
  }
  KeyedCopy(dst, *bmp, src, x, y);
  ReleaseWorkPicture();
  // The area is the destination position plus the source's size: x 100 with source columns 20 to
  // 50 gives 100 to 130, right edge exclusive.
  const RECT area{x, y, x + src.right - src.left, y + src.bottom - src.top};
  if (mark == Mark::Sprite) {
    GrowSpriteUnion(area);
  } else {
    AddDirtyRect(nullptr, &area);
  }
  return true;
}

}  // namespace

void GrowSpriteUnion(const RECT& r) {
  RECT& u = g_spriteUnion;
  // Without this case an all-zero union would hold the minimum at the origin: growing it by (50,
  // 60, 90, 100) would give (0, 0, 90, 100).
  if (IsRectZero(u)) {
    u = r;
    return;
  }
  u.left = std::min(u.left, r.left);
  u.top = std::min(u.top, r.top);
  u.right = std::max(u.right, r.right);
  u.bottom = std::max(u.bottom, r.bottom);
}

bool DirectPng(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y) {
  // Here right and bottom hold the scaled width and height, not edges; MarkDirty below gets the
  // edges by adding them to left and top.
  RECT place{ScaleToScreen(x), ScaleToScreen(y), ScaleToScreen(width), ScaleToScreen(height)};
  const HIBMP* bmp = LoadWorkPicture("DirectPng", n);
  if (!bmp) return false;
  uint8_t* dst = Surface(kSurfBack);
  // The test and the copy use the decoded picture's own size; the caller's width and height count
  // only for the marked rectangle.
  if (!dst || !Fits(*bmp, place.left, place.top, Whole(*bmp))) {
    if (dst) ReportError("%s", B5("DirectPng 矩形畫面外"));
    ReleaseWorkPicture();
    return false;
  }
  KeyedCopy(dst, *bmp, Whole(*bmp), place.left, place.top);
  ReleaseWorkPicture();
  MarkDirty(place.left, place.top, place.left + place.right, place.top + place.bottom);
  return true;
}

bool DirectPng2(int32_t n, int32_t width, int32_t height, int32_t x, int32_t y, uint8_t layer) {
  static constexpr int kLayers[3] = {kSurfBack, kSurfSprite, kSurfBackup};
  if (layer > 2) return false;
  const HIBMP* bmp = LoadWorkPicture("DirectPng", n);
  if (!bmp) return false;
  uint8_t* dst = Surface(kLayers[layer]);
  // Its callers place only pictures that fit; one that does not is refused
  // like DirectPng's rather than written past the surface.
  if (!dst || !Fits(*bmp, x, y, Whole(*bmp))) {
    if (dst) ReportError("%s", B5("DirectPng 矩形畫面外"));
    ReleaseWorkPicture();
    return false;
  }
  KeyedCopy(dst, *bmp, Whole(*bmp), x, y);
  // Taken before the release, because the size is read from the picture itself.
  const RECT area{x, y, x + static_cast<int32_t>(bmp->width), y + static_cast<int32_t>(bmp->height)};
  ReleaseWorkPicture();
  AddDirtyRect(nullptr, &area);
  // The sprite layer is recorded twice, as a dirty rectangle and in the union, while CDirectPngS
  // only grows the union.
  if (layer == 1) GrowSpriteUnion(area);
  return true;
}

bool DirectPngS(int32_t n, int32_t, int32_t, int32_t x, int32_t y, int32_t left, int32_t top,
                int32_t right, int32_t bottom) {
  RECT src{left, top, right, bottom};
  // The source rectangle is in design units too: a right edge of 80 means picture column 100. The
  // unnamed width and height are ignored, as the source rectangle gives the size.
  ScaleRect(&src);
  return RectBlit("DirectPngS", n, kSurfBack, Mark::Dirty, ScaleToScreen(x), ScaleToScreen(y), src);
}

bool DirectPngS2(int32_t n, int32_t, int32_t, int32_t x, int32_t y, int32_t left, int32_t top,
                 int32_t right, int32_t bottom) {
  return RectBlit("DirectPngS", n, kSurfBack, Mark::Dirty, x, y, RECT{left, top, right, bottom});
}

bool CDirectPngS(int32_t n, int32_t, int32_t, int32_t x, int32_t y, int32_t left, int32_t top,
                 int32_t right, int32_t bottom) {
  RECT src{left, top, right, bottom};
  ScaleRect(&src);
  return RectBlit("CDirectPngS", n, kSurfSprite, Mark::Sprite, ScaleToScreen(x), ScaleToScreen(y),
                  src);
}

bool EMDirectPngS(int32_t n, int32_t, int32_t, int32_t x, int32_t y, int32_t left, int32_t top,
                  int32_t right, int32_t bottom) {
  return RectBlit("EMDirectPngS", n, kSurfBackground, Mark::Dirty, x, y,
                  RECT{left, top, right, bottom});
}

void WideUseTransmit(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t destX,
                     int32_t destY, const HIBMP* source) {
  if (!source || !source->pixels) {
    ReportError("%s", B5("WideUseTransmit 空buffer指定"));
    return;
  }
  uint8_t* dst = Surface(kSurfBack);
  if (!dst) {
    ReportError("%s", B5("WideUseTransmit img取得失敗"));
    return;
  }
  const RECT src{left, top, right, bottom};
  // A rectangle that does not fit is dropped without a message, unlike the two failures above. A
  // copy that goes ahead still sets the drawn flag through KeyedCopy.
  if (!Fits(*source, destX, destY, src)) return;
  KeyedCopy(dst, *source, src, destX, destY);
}
