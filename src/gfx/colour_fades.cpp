// The naming scene's colour fades and the prologue's pulsing fades.
#include <cstring>
#include <memory>
#include <vector>

#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/held_picture.h"
#include "platform/big5.h"
#include "text/text_slots.h"

namespace {

struct ColourFade {
  std::unique_ptr<DIBCLASS> holder;
  uint8_t loaded = 0;
  double a = 1.0;  // screen weight
  double b = 0.0;  // picture weight
};

struct Pulse {
  std::unique_ptr<DIBCLASS> holder[2];  // the first and the second picture named
  double w[2] = {1.0, 0.0};  // w60/w59 and w28/w27: (1, 0) at start
  uint8_t step = 0;
  uint32_t mark = 0;
  uint8_t loaded = 0;
  // The blended areas at the weights they were blended at: the weights
  // change every few frames, back and forth over five quarters, and the
  // pictures not while held.
  struct Area {
    double w[2];
    size_t bytes;
    std::unique_ptr<uint8_t[]> pixels;
  };
  std::vector<Area> areas;
};

struct Run {
  ColourFade nf{};
  ColourFade nf2{};
  Pulse op2{};
  Pulse op5{};
};
RunHome<Run> g_run{RunLayer::kGfx};

constexpr int32_t kNfX = 130, kNfY = 200, kNfW = 532, kNfH = 327, kNfBlendW = 530;

void BlendTextColours(double a, double b) {
  static const uint8_t kTarget[6] = {50, 40, 15, 255, 120, 240};
  for (TextSlotId id : {TextSlotId{0x40000001}, TextSlotId{1}}) {
    TEXTSLOT t{};
    if (!GetMyText(&t, id)) continue;
    uint8_t c[6] = {t.faceR, t.faceG, t.faceB, t.shadowR, t.shadowG, t.shadowB};
    for (int i = 0; i < 6; ++i) c[i] = static_cast<uint8_t>(static_cast<int>(c[i] * a + kTarget[i] * b));
    PutSlot(id, c[0], c[1], c[2], c[3], c[4], c[5], t.s, t.x, t.y);
  }
}

void StepColourFade(ColourFade& f, int32_t picture, bool texts, uint8_t mode) {
  if (mode == 1) {
    f.holder.reset();
    f.loaded = 0;
    return;
  }
  if (!f.loaded) {
    const HoldMessages m{B5("ColChgNf DIBCLASS構築失敗"), B5("ColChgNf GetPNGCHUNKtoHIBMP失敗"),
                         B5("ColChgNf GetLPHIBMP失敗")};
    if (!HoldPicture(f.holder, picture, kNfW, kNfH, m)) {
      f.loaded = 0;
      return;
    }
    f.loaded = 1;
  }
  uint8_t* screen = BackBuffer();
  const HIBMP* bmp = f.holder->GetLPHIBMP();
  if (!screen || !bmp) return;
  if (f.a <= static_cast<double>(0.2f)) {
    f.a = 0;
    f.b = 1;
  }
  const BlendTable<double> table(f.b, f.a);
  for (int32_t y = 0; y < kNfH; ++y) {
    uint8_t* d = screen + PixelOffset(kNfX, kNfY + y);
    const uint8_t* p = PicPixel(*bmp, 0, y);
    for (int32_t x = 0; x < kNfBlendW; ++x, d += 3, p += 3) {
      d[0] = table(p[2], d[0]);
      d[1] = table(p[1], d[1]);
      d[2] = table(p[0], d[2]);
    }
  }
  if (texts) BlendTextColours(f.a, f.b);
  if (f.a == 0) {
    RECT whole{};
    if (BackupPage()) CopyScreenRect(BackupPage(), screen, &whole);
    f.a = 1;
    f.b = 0;
    f.holder.reset();
    f.loaded = 0;
  } else {
    f.a -= static_cast<double>(0.04f);
    f.b += static_cast<double>(0.04f);
  }
  AddDirty(kNfX, kNfY, kNfX + kNfW, kNfY + kNfH);
}

// The weights (next, other) of a pulsing fade's step counter.
struct PulseWeights {
  double first, second;
};
PulseWeights PulseAt(uint8_t step, PulseWeights keep) {
  switch (step) {
    case 1: case 7: case 9: return {0.75, 0.25};
    case 2: case 6: case 10: return {0.5, 0.5};
    case 3: case 5: case 11: return {0.25, 0.75};
    case 4: case 12: return {0, 1};
    case 8: return {1, 0};
    default: return keep;
  }
}

constexpr size_t kKeptAreas = 5;

void ForgetArea(Pulse& p) {
  p.areas.clear();
}

void ReleasePulse(Pulse& p) {
  p.holder[0].reset();
  p.holder[1].reset();
  ForgetArea(p);
}

// The pulses hold their pictures in the screen's B G R order: the blend
// then goes byte by byte, no swap.
constexpr uint32_t kScreenOrder = 2;

// Blends rows [y0, y1] and columns [x0, x1] of the screen from pictures
// whose pixel (px, py) is screen (px + ox, py + oy) into area, its rows
// one after the other, each row copied onto the screen as it is done.
void BlendArea(uint8_t* area, uint8_t* screen, const HIBMP& a, double wa, const HIBMP& b, double wb, int32_t ox,
               int32_t oy, int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  const size_t n = size_t(x1 - x0 + 1) * 3;
  // The pulse weights are quarters summing to 1: trunc(a wa + b wb) is then
  // exactly (qa a + qb b) / 4, which vectorizes.
  const double qa = wa * 4, qb = wb * 4;
  if (qa == static_cast<int>(qa) && qb == static_cast<int>(qb) && qa >= 0 && qb >= 0 && qa + qb == 4) {
    const uint16_t ia = static_cast<uint16_t>(qa), ib = static_cast<uint16_t>(qb);
    for (int32_t y = y0; y <= y1; ++y, area += n) {
      QuarterBlendRow(area, PicPixel(a, x0 - ox, y - oy), PicPixel(b, x0 - ox, y - oy), n, ia, ib);
      CopyBytes(screen + PixelOffset(x0, y), area, n);
    }
    return;
  }
  const BlendTable<double> table(wa, wb);
  for (int32_t y = y0; y <= y1; ++y, area += n) {
    const uint8_t* pa = PicPixel(a, x0 - ox, y - oy);
    const uint8_t* pb = PicPixel(b, x0 - ox, y - oy);
    for (size_t i = 0; i < n; ++i) area[i] = table(pa[i], pb[i]);
    CopyBytes(screen + PixelOffset(x0, y), area, n);
  }
}

// The pulse's area onto the screen, blended again only when its weights
// changed.
void BlendPulse(Pulse& p, const HIBMP& a, double wa, const HIBMP& b, double wb, int32_t ox, int32_t oy,
                int32_t x0, int32_t x1, int32_t y0, int32_t y1) {
  uint8_t* screen = BackBuffer();
  const size_t n = size_t(x1 - x0 + 1) * 3;
  const size_t bytes = n * size_t(y1 - y0 + 1);
  for (const Pulse::Area& area : p.areas)
    if (area.w[0] == wa && area.w[1] == wb && area.bytes == bytes) {
      const uint8_t* row = area.pixels.get();
      for (int32_t y = y0; y <= y1; ++y, row += n) CopyBytes(screen + PixelOffset(x0, y), row, n);
      return;
    }
  if (p.areas.size() == kKeptAreas) p.areas.erase(p.areas.begin());
  p.areas.push_back({{wa, wb}, bytes, std::make_unique_for_overwrite<uint8_t[]>(bytes)});
  BlendArea(p.areas.back().pixels.get(), screen, a, wa, b, wb, ox, oy, x0, x1, y0, y1);
}

}  // namespace

void ColChgNf(uint8_t mode) { StepColourFade(g_run.nf, 74, true, mode); }
void ColChgNf2(uint8_t mode) { StepColourFade(g_run.nf2, 73, false, mode); }

// Pictures 60 (holder 0, weight w60) and 59 (holder 1, weight w59).
void ColChgOp2(int16_t mode) {
  Pulse& p = g_run.op2;
  switch (mode) {
    case 1: {
      const HoldMessages m{B5("ColChgOp2 DIBCLASS確保失敗"), B5("ColChgOp2 GetPNGCHUNKtoHIBMP失敗"),
                           B5("ColChgOp2 GetLPHIBMP失敗")};
      const int32_t pictures[2] = {60, 59};
      ForgetArea(p);
      for (int i = 0; i < 2; ++i) {
        if (p.holder[i]) continue;
        if (!HoldPicture(p.holder[i], pictures[i], 552, 300, m, kScreenOrder)) {
          ReleasePulse(p);
          return;
        }
      }
      return;
    }
    case 2:
      ReleasePulse(p);
      return;
    case 4: {
      if (!BackBuffer() || !p.holder[0] || !p.holder[1]) return;
      BlendPulse(p, *p.holder[1]->GetLPHIBMP(), p.w[1], *p.holder[0]->GetLPHIBMP(), p.w[0], 120, 113,
                 120, 120 + 549, 113, 113 + 299);
      AddDirty(120, 113, 672, 413);
      if (TimeGate(&p.mark, 10)) ++p.step;
      if (p.step == 13) {
        p.step = 0;
        p.mark = 0;
        SetEffectSlot(0, 0);
        ColChgOp2(2);
        return;
      }
      const PulseWeights w = PulseAt(p.step, {p.w[0], p.w[1]});
      p.w[0] = w.first;
      p.w[1] = w.second;
      return;
    }
    default:
      return;
  }
}

// Pictures 28 (holder 0, weight w28) and 27 (holder 1, weight w27).
uint8_t ColChgOp5(int16_t mode) {
  Pulse& p = g_run.op5;
  switch (mode) {
    case 1: {
      if (p.loaded) {
        ReportError("%s", B5("ColChgOp5 DIBCLASS２重確保"));
        return 0;
      }
      const HoldMessages m{B5("ColChgOp5 DIBCLASS確保失敗"), B5("ColChgOp5 GetPNGCHUNKtoHIBMP失敗"),
                           B5("ColChgOp5 GetLPHIBMP失敗")};
      if (!HoldPicture(p.holder[1], 27, 800, 600, m, kScreenOrder) ||
          !HoldPicture(p.holder[0], 28, 800, 600, m, kScreenOrder)) {
        ReleasePulse(p);
        return 0;
      }
      ForgetArea(p);
      DirectPng2(27, 800, 600, 0, 0, 2);
      p.loaded = 1;
      return 1;
    }
    case 2: {
      if (!p.loaded) {
        ReportError("%s", B5("ColChgOp5 未LOAD"));
        return 0;
      }
      if (BackBuffer())
        BlendPulse(p, *p.holder[0]->GetLPHIBMP(), p.w[0], *p.holder[1]->GetLPHIBMP(), p.w[1], 0, 0,
                   100, 660, 200, 460);
      // Both ends of the blended area are included; the rectangle's are not.
      AddDirty(100, 200, 661, 461);
      if (TimeGate(&p.mark, 15)) ++p.step;
      if (p.step == 13) {
        p.step = 0;
        p.mark = 0;
        ReleasePulse(p);
        p.loaded = 0;
        SetEffectSlot(0, 1);
        return 1;
      }
      const PulseWeights w = PulseAt(p.step, {p.w[0], p.w[1]});
      p.w[0] = w.first;
      p.w[1] = w.second;
      return 1;
    }
    case 3:
      ReleasePulse(p);
      p.loaded = 0;
      return 0;
    default:
      return 0;
  }
}
