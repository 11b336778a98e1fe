/*
 * Decodes numbered pictures into caller-owned holders and copies parts of them onto the 800 x 600
 * screen surface. HoldPicture returns a pointer into the holder, so it is good only until that
 * holder is reset; whenever it returns null the holder is empty too. KeyedPut takes such a picture
 * and checks both rectangles before it touches a pixel.
 */
#include "gfx/held_picture.h"

#include <new>

#include "base/report.h"

namespace {
void Say(const char* message) {
  if (message) ReportError("%s", message);
}
}  // namespace

const HIBMP* HoldPicture(std::unique_ptr<DIBCLASS>& holder, int32_t n, uint32_t width, uint32_t height,
                   const HoldMessages& messages, uint32_t order) {
  holder.reset();  // the old picture goes before the new one is made
  holder.reset(new (std::nothrow) DIBCLASS);
  if (!holder) {
    Say(messages.create);
    return nullptr;
  }
  if (!holder->GetPNGCHUNKtoHIBMP(kPictureArchive, order, n)) {
    Say(messages.decode);
    holder.reset();
    return nullptr;
  }
  const HIBMP* bmp = holder->GetLPHIBMP();
  // A picture smaller than the routine's record would be read past its end.
  if (!bmp || !bmp->pixels || bmp->width < width || bmp->height < height) {
    Say(messages.pixels);
    holder.reset();
    return nullptr;
  }
  return bmp;
}

void KeyedPut(uint8_t* surface, const HIBMP& bmp, int32_t left, int32_t top, int32_t right,
              int32_t bottom, int32_t x, int32_t y) {
  if (!surface || !bmp.pixels || left < 0 || top < 0 || right <= left || bottom <= top) return;
  if (right > static_cast<int32_t>(bmp.width) || bottom > static_cast<int32_t>(bmp.height)) return;
  if (x < 0 || y < 0 || x + (right - left) > 800 || y + (bottom - top) > 600) return;
  for (int32_t r = top; r < bottom; ++r) {
    const uint8_t* s = PicPixel(bmp, left, r);
    uint8_t* d = surface + PixelOffset(x, y + r - top);
    for (int32_t c = left; c < right; ++c, s += 3, d += 3) {
      // Pure green (0, 255, 0) is the key and leaves the surface as it was; other pixels have
      // their first and third bytes swapped.
      if (s[0] == 0 && s[1] == 255 && s[2] == 0) continue;
      d[0] = s[2];
      d[1] = s[1];
      d[2] = s[0];
    }
  }
}
