// The wait icon: picture 192, laid over the sprite layer under a message
// while the game waits for a click.
#include <algorithm>
#include <memory>
#include <new>

#include "base/report.h"
#include "base/run_home.h"
#include "base/surfaces.h"
#include "gfx/archive.h"
#include "gfx/blits.h"
#include "platform/big5.h"
#include "text/boxed_fields.h"
#include "text/text_puts.h"

namespace {

// Loads a small picture and lays it over the sprite layer at a remembered place, with WaitIconAll
// as the single entry for each step. Mode 3 loads the picture, mode 0 fixes the place and saves
// the back surface beneath it, mode 1 draws and mode 2 erases, and mode 4 frees the picture. Draw
// and erase ignore column and row and use the place from the last mode 0, so an icon has to be
// erased before it is placed anew.
constexpr int32_t kIconW = 28, kIconH = 16;
constexpr int32_t kIconPicture = 192;

struct WaitIcon {
  // Owns the picture that bmp is obtained from, so Free drops both together. A set bmp is also
  // what marks the icon as loaded.
  std::unique_ptr<DIBCLASS> dib;
  const HIBMP* bmp = nullptr;
  int32_t x = 0, y = 0;
};
RunHome<WaitIcon> g_run{RunLayer::kUi};

void Free() {
  g_run.dib.reset();
  g_run.bmp = nullptr;
}

uint32_t Load() {
  WaitIcon& w = g_run;
  // Loading again while the picture is held costs nothing and succeeds.
  if (w.bmp) return 1;
  w.dib.reset(new (std::nothrow) DIBCLASS);
  if (!w.dib) {
    ReportError("%s", B5("WaitIconAll DIBCLASS確保失敗"));
    return 0;
  }
  if (!w.dib->GetPNGCHUNKtoHIBMP(kPictureArchive, 0, kIconPicture)) {
    ReportError("%s", B5("WaitIconAll GetPNGCHUNKtoHIBMP失敗"));
    Free();
    return 0;
  }
  w.bmp = w.dib->GetLPHIBMP();
  if (!w.bmp || !w.bmp->pixels) {
    ReportError("%s", B5("WaitIconAll GetLPHIBMP失敗"));
    Free();
    return 0;
  }
  return 1;
}

// The icon's pixels that are not key green into the sprite layer, inside the
// screen and inside the icon's 28 x 16 rectangle.
void Draw() {
  const WaitIcon& w = g_run;
  uint8_t* sprite = ScreenSurface(kSurfSprite);
  if (!w.bmp || !sprite) return;
  const int32_t width = std::min<int32_t>(static_cast<int32_t>(w.bmp->width), kIconW);
  const int32_t height = std::min<int32_t>(static_cast<int32_t>(w.bmp->height), kIconH);
  const size_t stride = PictureStride(w.bmp->width);
  for (int32_t py = 0; py < height; ++py) {
    const int32_t sy = w.y + py;
    if (sy < 0 || sy >= kScreenH) continue;
    const uint8_t* src = w.bmp->pixels + stride * static_cast<size_t>(py);
    for (int32_t px = 0; px < width; ++px) {
      const int32_t sx = w.x + px;
      const uint8_t* rgb = src + px * 3;
      // Clipping is done per pixel, so an icon partly off the screen still shows its visible part.
      if (sx < 0 || sx >= kScreenW || (rgb[0] == 0 && rgb[1] == 255 && rgb[2] == 0)) continue;
      uint8_t* d = sprite + PixelOffset(sx, sy);
      // The picture stores red first and the sprite layer blue first, hence the swapped order.
      d[0] = rgb[2];
      d[1] = rgb[1];
      d[2] = rgb[0];
    }
  }
  AddDirty(w.x, w.y, w.x + kIconW, w.y + kIconH);
}

}  // namespace

bool WaitIconLoaded() { return g_run.bmp != nullptr; }

uint32_t WaitIconAll(int32_t column, int32_t row, uint32_t mode) {
  WaitIcon& w = g_run;
  switch (mode) {
    case 0: {
      w.x = PutX(column);
      w.y = PutY(row);
      RECT r;
      GrowSpriteUnion(*SetRect(&r, w.x, w.y, w.x + kIconW, w.y + kIconH));
      // The backup page receives the background here; mode 2 copies the same rectangle back.
      if (g_screen)
        CopyScreenRectXY(g_screen->pixels[kSurfBackup], g_screen->pixels[kSurfBack], w.x, w.y,
                         w.x + kIconW, w.y + kIconH);
      return 1;
    }
    case 1:
      Draw();
      return 1;
    case 2: {
      if (!g_screen) return 1;
      CopyScreenRectXY(g_screen->pixels[kSurfBack], g_screen->pixels[kSurfBackup], w.x, w.y,
                       w.x + kIconW, w.y + kIconH);
      RECT r;
      // Fills with the key green that Draw skips, which leaves the sprite layer empty here.
      FillRect(g_screen->pixels[kSurfSprite], SetRect(&r, w.x, w.y, w.x + kIconW, w.y + kIconH), 0,
               255, 0);
      return 1;
    }
    case 3:
      return Load();
    case 4:
      Free();
      return 1;
    default:
      return 1;
  }
}
