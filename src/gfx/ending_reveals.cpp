// The ending's tile-mask reveals: the black and white wipes, the ending
// picture, and the dimming of its box.
#include <algorithm>
#include <array>

#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/girl_picture.h"
#include "gfx/held_picture.h"
#include "platform/big5.h"
#include "text/text_groups.h"

namespace {

// Idle means frame 0 with no tiles. Once started, tiles is held until the last frame, and frame is
// the next one to draw.
struct Wipe {
  std::unique_ptr<TileMask> tiles;
  uint8_t frame = 0;
};

// The rectangle is in picture pixels, right and bottom exclusive. EndPicAll stores it in mode 1
// and its later frames draw from it.
struct EndPic {
  std::unique_ptr<DIBCLASS> holder;
  std::unique_ptr<TileMask> tiles;
  int32_t left = 0, top = 0, right = 0, bottom = 0;
  uint8_t frame = 0;
  uint32_t mark = 0;
};

struct Run {
  Wipe blackWipe{};
  Wipe whiteWipe{};
  EndPic endPic{};
  double dimFactor = 1.0;
  uint32_t dimMark = 0;
};
RunHome<Run> g_run{RunLayer::kGfx};

void ReleaseWipe(Wipe& w) {
  w.tiles.reset();
  w.frame = 0;
}

// One frame of a wipe of the w x h area at (x0, y0) to a grey level.
bool WipeFrame(Wipe& w, int32_t x0, int32_t y0, int32_t wd, int32_t ht, uint8_t level, bool narration) {
  // The mask loads only at the start of a wipe, so the narration is asked for once. A failed load
  // leaves the frame at 0, and the next call tries again.
  if (w.frame == 0 && !w.tiles) {
    w.tiles = LoadTileMask(B5("FontTileMix Err tmask記憶體確保失敗"), B5("FontTileMix Err tmask檔案開啟失敗"));
    if (!w.tiles) return false;
    if (narration) NarrationTexts(6);
  }
  // Without a back buffer nothing is drawn, but the frame still counts, so the wipe reaches its
  // end.
  if (uint8_t* screen = BackBuffer()) {
    for (int32_t y = 0; y < ht; ++y) {
      uint8_t* d = screen + PixelOffset(x0, y0 + y);
      for (int32_t x = 0; x < wd; ++x, d += 3)
        if (w.tiles->On(w.frame, x, y)) d[0] = d[1] = d[2] = level;
    }
  }
  AddDirty(x0, y0, x0 + wd, y0 + ht);
  // The release also puts the frame back to 0, so a call after the last frame starts the wipe over
  // with a new load.
  if (++w.frame >= kTileFrames) ReleaseWipe(w);
  return true;
}

void ReleaseEndPic() {
  g_run.endPic.holder.reset();
  g_run.endPic.tiles.reset();
}

constexpr int32_t kEndX = 200, kEndY = 125;

// The scale of each of the dimming's factors, made once.
const ByteScale& DimScale(double factor) {
  struct Kept {
    double factor;
    ByteScale scale;
  };
  // An exact compare of doubles finds a factor again because each dimming starts at 1.0 and
  // repeats the same subtractions. One dimming uses ten factors, which fit the sixteen slots.
  static std::array<Kept, 16> kept;
  static size_t used = 0;
  for (size_t i = 0; i < used; ++i)
    if (kept[i].factor == factor) return kept[i].scale;
  if (used == kept.size()) used = 0;
  kept[used] = {factor, FactorScale(factor)};
  return kept[used++].scale;
}

}  // namespace

void FontTileMix() { WipeFrame(g_run.blackWipe, 50, 370, 700, 210, 0, true); }

// Gives 0 only when the tile mask cannot be loaded. The last frame also gives 1, so the result
// does not tell that the wipe is over.
uint8_t FontTileMixWhite(uint8_t release) {
  if (release == 1) {
    ReleaseWipe(g_run.whiteWipe);
    return 1;
  }
  return WipeFrame(g_run.whiteWipe, kEndX, kEndY, 400, 225, 255, false) ? 1 : 0;
}

// Mode 1 loads, mode 2 draws a frame when one is due, mode 3 drops the picture. In mode 2 a 1
// means still running, a 0 finished or unable to draw.
uint8_t EndPicAll(uint32_t picture, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  uint8_t mode) {
  EndPic& e = g_run.endPic;
  switch (mode) {
    case 1: {
      ReleaseEndPic();
      const HoldMessages m{B5("EndPicAll DIBCLASS確保失敗"), B5("EndPicAll GetPNGCHUNKtoHIBMP失敗"),
                           B5("EndPicAll GetLPHIBMP失敗")};
      const HIBMP* bmp = HoldPicture(e.holder, static_cast<int32_t>(picture), 0, 0, m);
      if (!bmp) return 0;
      e.tiles = LoadTileMask(B5("EndPicAll Err tmask記憶體確保失敗"), B5("EndPicAll Err tmask檔案開啟失敗"));
      if (!e.tiles) {
        ReleaseEndPic();
        return 0;
      }
      // Also refused: a rectangle that is empty or leaves the picture.
      if (kEndX + (right - left) > kScreenW || kEndY + (bottom - top) > kScreenH || left < 0 ||
          top < 0 || right <= left || bottom <= top || right > static_cast<int32_t>(bmp->width) ||
          bottom > static_cast<int32_t>(bmp->height)) {
        ReportError("%s", B5("EndPicAll 矩形畫面外"));
        ReleaseEndPic();
        return 0;
      }
      e.left = left;
      e.top = top;
      e.right = right;
      e.bottom = bottom;
      e.frame = 0;
      SetEffectSlot(1, 5);
      return 1;
    }
    case 2: {
      if (!TimeGate(&e.mark, 15)) return 1;
      if (!e.holder) {
        ReportError("%s", B5("g_png 未確保"));
        return 0;
      }
      const HIBMP* bmp = e.holder->GetLPHIBMP();
      if (!bmp || !bmp->pixels || !e.tiles) {
        ReportError("%s", B5("dibuf 未確保"));
        return 0;
      }
      if (uint8_t* screen = BackBuffer()) {
        for (int32_t y = e.top; y < e.bottom; ++y) {
          // Moves the rectangle's top-left corner to (200, 125): with top 50, picture row 60 lands
          // on screen row 135.
          uint8_t* d = screen + PixelOffset(kEndX, kEndY + y - e.top);
          const uint8_t* s = PicPixel(*bmp, e.left, y);
          for (int32_t x = e.left; x < e.right; ++x, d += 3, s += 3) {
            if (!e.tiles->On(e.frame, x, y)) continue;
            // The key green can be tested before red and blue are swapped, since both are 0 in it.
            if (s[0] == 0 && s[1] == 255 && s[2] == 0) continue;
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
          }
        }
      }
      // The dispatcher passes the whole screen: keep the moved rectangle on it.
      AddDirty(kEndX, kEndY, std::min(kEndX + (right - left), kScreenW),
               std::min(kEndY + (bottom - top), kScreenH));
      // Frames run 0, 2, 4 and so on to 18, then 19, then 21, which ends the reveal after eleven
      // draws. A plain step of 2 would go from 18 to 20 and miss frame 19.
      e.frame = e.frame == 18 ? 19 : static_cast<uint8_t>(e.frame + 2);
      if (e.frame > 19) {
        ReleaseEndPic();
        e.frame = 0;
        SetEffectSlot(0, 5);
        return 0;
      }
      return 1;
    }
    case 3:
      ReleaseEndPic();
      return 1;
    default:
      return 1;
  }
}

uint8_t DimPictureBox() {
  if (!TimeGate(&g_run.dimMark, 15)) return 1;
  if (uint8_t* screen = BackBuffer()) {
    const ByteScale& scale = DimScale(g_run.dimFactor);
    // Source and target are the same row, so each pass scales what is there now. If the box is not
    // redrawn in between, a byte of 200 goes to about 180, then about 144.
    for (int32_t y = 100; y < 400; ++y) ScaleBytes(screen + PixelOffset(170, y), screen + PixelOffset(170, y), 500 * 3, scale);
  }
  AddDirty(170, 100, 670, 400);
  // The single-precision 0.1 is slightly more than a tenth, so the tenth subtraction falls just
  // below 0 and the dimming ends after ten passes. With a double 0.1 a tiny positive rest would
  // cost an eleventh pass.
  g_run.dimFactor -= static_cast<double>(0.1f);
  if (g_run.dimFactor < 0) {
    SetEffectSlot(0, 6);
    g_run.dimFactor = 1.0;
    return 0;
  }
  return 1;
}
