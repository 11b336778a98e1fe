// The season fades of the event picture and the landscape window.
#include "gfx/cross_fades.h"

#include <cstdlib>
#include <memory>
#include <new>

#include "base/report.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/held_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "sim/calendar.h"

namespace {

uint16_t g_landFrom = 0, g_landTo = 0, g_landLastStep = 0;

constexpr int32_t kEventX = 30, kEventY = 338, kEventW = 260, kEventH = 180;
constexpr int32_t kLandX = 18, kLandY = 91;
constexpr int32_t kGirlX = 32, kGirlY = 51;
constexpr uint32_t kScreenOrder = 2;  // the decoder's top row first, B G R

HoldMessages Messages(const char* create, const char* decode, const char* pixels) {
  return {create, decode, pixels};
}

void ReleaseWork() {
  for (DIBCLASS*& h : g_workPic) ReleaseHeld(h);
}

}  // namespace

float SeasonFadeWeight(uint32_t step) {
  if (step >= 28) step = 30;
  if (step == 0) step = 1;
  return static_cast<float>(step) * (1.0f / 30.0f);
}

bool IventSeaMix(uint16_t from, uint16_t to, uint32_t step) {
  const HoldMessages m = Messages(B5("IventSeaMix DIBCLASS確保失敗"),
                                  B5("IventSeaMix GetPNGCHUNKtoHIBMP失敗"),
                                  B5("IventSeaMix GetLPHIBMP失敗"));
  // Held in the screen's order: the fade is byte by byte, no swap.
  const HIBMP* a = HoldPicture(g_workPic[0], from, kEventW, kEventH, m, kScreenOrder);
  const HIBMP* b = a ? HoldPicture(g_workPic[1], to, kEventW, kEventH, m, kScreenOrder) : nullptr;
  uint8_t* screen = BackBuffer();
  if (!a || !b || !screen) {
    ReleaseWork();
    return false;
  }
  if (kEventX + kEventW > kScreenW || kEventY + kEventH > kScreenH) {
    AfxMessageBox(B5("IventSeaMix Err 畫面以外的資料非法轉送"));
    ReleaseWork();
    return false;
  }
  const float t = SeasonFadeWeight(step);
  for (int32_t y = 0; y < kEventH; ++y)
    SeasonFadeRow(screen + PixelOffset(kEventX, kEventY + y), PicPixel(*a, 0, y), PicPixel(*b, 0, y), 3 * kEventW, t);
  SetDrawnFlag();
  ReleaseWork();
  // Without it the area stays stale until something else repaints.
  AddDirty(kEventX, kEventY, kEventX + kEventW, kEventY + kEventH);
  return true;
}

void ResetLandscapePair() { g_landFrom = g_landTo = g_landLastStep = 0; }

bool LandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode) {
  if (step == 255) {
    from = g_landFrom;
    to = g_landTo;
    step = g_calendar.day;
  } else {
    g_landFrom = from;
    if (step == 254) {
      g_landTo = to;
      return true;
    }
    g_landLastStep = step;
    g_landTo = to;
  }
  if (from < 203 || from > 208 || to < 203 || to > 208 || step < 1 || step > 31) return false;

  const HoldMessages m = Messages(B5("LandScapeMix DIBCLASS確保失敗"),
                                  B5("LandScapeMix GetPNGCHUNKtoHIBMP失敗"),
                                  B5("LandScapeMix GetLPHIBMP失敗"));
  const HIBMP* a = HoldPicture(g_workPic[0], from, kLandMaskW, kLandMaskH, m, kScreenOrder);
  const HIBMP* b = a ? HoldPicture(g_workPic[1], to, kLandMaskW, kLandMaskH, m, kScreenOrder) : nullptr;
  if (!a || !b) {
    ReleaseWork();
    return false;
  }
  // Mode 0 draws the whole window: no mask to read.
  std::shared_ptr<const KeptMask> window;
  if (mode != 0) {
    const char* path = mode == 1 ? "./data/bgmask2.maa" : "./data/bgmask.maa";
    const MaskRead got = KeepMaskFile(path, kLandMaskW, kLandMaskH, window);
    if (got != MaskRead::Ok) {
      ReportError("%s", got == MaskRead::NoMemory ? B5("LandScapeMix mask記憶體取得失敗") : B5("LandScapeMix mask開啟失敗"));
      ReleaseWork();
      return false;
    }
  }
  uint8_t* screen = BackBuffer();
  if (!screen) {
    ReleaseWork();
    return false;
  }
  // A dress or expression outside its range names no mask: she is left out.
  const HIBMP* girl = nullptr;
  std::shared_ptr<const KeptMask> outline;
  if (mode != 0 && g_girlStage >= 1 && g_girlStage <= 8 && g_girlseason >= 1 &&
      g_girlseason <= 4 && g_girlcondi >= 1 && g_girlcondi <= 3) {
    char path[32];
    GirlMaskPath(path, sizeof path, g_girlStage, g_girlseason);
    const MaskRead got = KeepMaskFile(path, kGirlMaskW, kGirlMaskH, outline);
    if (got != MaskRead::Ok) {
      ReportError("%s", got == MaskRead::NoMemory ? B5("LandScapeMix G mask記憶體取得失敗") : B5("LandScapeMix mask開啟失敗"));
      ReleaseWork();
      return false;
    }
    const int32_t n = 208 + 12 * (g_girlStage - 1) + g_girlseason + 4 * (g_girlcondi - 1);
    girl = HoldPicture(g_workPic[2], n, kGirlMaskW, kGirlMaskH, m, kScreenOrder);
    if (!girl) {
      ReleaseWork();
      return false;
    }
  }
  const float t = SeasonFadeWeight(step);
  // Each pixel depends on its own sources only: a row's fade, then the
  // daughter over it (from screen x 132, her column 100).
  constexpr int32_t kGirlFrom = 114, kGirlDx = kLandX - kGirlX;
  for (int32_t y = 0; y < static_cast<int32_t>(kLandMaskH); ++y) {
    uint8_t* d = screen + PixelOffset(kLandX, kLandY + y);
    const uint8_t* pa = PicPixel(*a, 0, y);
    const uint8_t* pb = PicPixel(*b, 0, y);
    if (!window) {
      SeasonFadeRow(d, pa, pb, 3 * kLandMaskW, t);
      continue;
    }
    const uint8_t* wrow = window->Row3(y);
    SeasonFadeRowMasked(d, pa, pb, wrow, 3 * kLandMaskW, t);
    if (!girl) continue;
    const int32_t gy = y + (kLandY - kGirlY);
    MaskBlendRow(d + 3 * kGirlFrom, PicPixel(*girl, kGirlFrom + kGirlDx, gy),
                 outline->Weights3(gy) + 3 * (kGirlFrom + kGirlDx), wrow + 3 * kGirlFrom, 3 * (kLandMaskW - kGirlFrom));
  }
  SetDrawnFlag();
  ReleaseWork();
  AddDirty(kLandX, kLandY, kLandX + kLandMaskW, kLandY + kLandMaskH);
  return true;
}
