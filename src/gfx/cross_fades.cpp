// The season fades of the event picture and the landscape window.
#include "gfx/cross_fades.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>

#include "base/report.h"
#include "base/run_home.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/held_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/girl_picture.h"
#include "platform/big5.h"
#include "sim/calendar.h"

namespace {

constexpr int32_t kEventX = 30, kEventY = 338, kEventW = 260, kEventH = 180;
constexpr int32_t kLandX = 18, kLandY = 91;
constexpr int32_t kGirlX = 32, kGirlY = 51;
constexpr uint32_t kScreenOrder = 2;  // the decoder's top row first, B G R

HoldMessages Messages(const char* create, const char* decode, const char* pixels) {
  return {create, decode, pixels};
}

void ReleaseWork() {
  for (std::unique_ptr<DIBCLASS>& h : g_workPic) h.reset();
}

// What a season fade reads, kept while its days go on: a call that
// repeats or goes back on the step, names other pictures or masks, or
// follows a reset looks them up again (and so sees a file rewritten).
struct FadeSet {
  bool live = false;
  uint16_t from = 0, to = 0;
  uint32_t step = 0;
  uint8_t mode = 0;
  int32_t girl = 0;  // her picture, 0 when she is left out
  std::unique_ptr<DIBCLASS> a, b, her;
  std::shared_ptr<const KeptMask> window, outline;
  bool packed = false;  // the landscape's picture streams, packed on its first day
  std::vector<uint8_t> packedA, packedB, packedHer;
  // What the streams were packed from, held so that no other picture or
  // mask takes its place: the same again packs the same bytes.
  std::shared_ptr<const HIBMP> packedFrom[3];
  std::shared_ptr<const KeptMask> packedWindow, packedOutline;

  bool Continues(uint16_t f, uint16_t t, uint32_t s, uint8_t m, int32_t g) const {
    return live && from == f && to == t && s > step && mode == m && girl == g;
  }
  void Start(uint16_t f, uint16_t t, uint32_t s, uint8_t m, int32_t g) {
    live = true;
    from = f;
    to = t;
    step = s;
    mode = m;
    girl = g;
    for (int i = 0; i < 3; ++i) {
      std::unique_ptr<DIBCLASS>& keep = i == 0 ? a : i == 1 ? b : her;
      keep = std::move(g_workPic[i]);
    }
  }
};

// The landscape's plan for one pair of window and outline masks: a byte
// for each byte of the window (kPlanKeep where the window keeps it, else
// her weight from her first column on), the classes of each row's part
// left of her and of the rest, and the runs of whole rows, from the
// window's lowest row in memory (its last), with their plan bytes.
constexpr int32_t kGirlFrom = 114;  // her first landscape column (her column 100)
constexpr size_t kLeftBytes = 3 * kGirlFrom, kLandRowBytes = 3 * kLandMaskW, kRightBytes = kLandRowBytes - kLeftBytes;
struct LandPlan {
  std::shared_ptr<const KeptMask> window, outline;
  std::vector<uint8_t> bytes, classes, packed;
  std::vector<kernels::PackedRun> runs;
  size_t leftBlocks = 0, rightBlocks = 0;
};

struct Run {
  uint16_t landFrom = 0;
  uint16_t landTo = 0;
  uint16_t landLastStep = 0;
  FadeSet eventFade{};
  FadeSet landFade{};
  // The last plans, the latest first: the window masks of the two modes
  // and her outlines take turns.
  std::array<LandPlan, 4> landPlans{};
};
RunHome<Run> g_run{RunLayer::kGfx};

// Holds a fade's two pictures in the first two work holders, in the
// screen's order (the fades go byte by byte, no swap); none on a failure.
bool HoldFadePair(uint16_t from, uint16_t to, uint32_t width, uint32_t height, const HoldMessages& m) {
  const HIBMP* a = HoldPicture(g_workPic[0], from, width, height, m, kScreenOrder);
  if (a && HoldPicture(g_workPic[1], to, width, height, m, kScreenOrder)) return true;
  ReleaseWork();
  return false;
}

void ForgetFade(FadeSet& f) {
  f.live = false;
  f.a.reset();
  f.b.reset();
  f.her.reset();
  f.window.reset();
  f.outline.reset();
  f.packed = false;  // their room is kept for the next fade
}

}  // namespace

void ForgetSeasonFades() {
  ForgetFade(g_run.eventFade);
  ForgetFade(g_run.landFade);
  for (std::vector<uint8_t>* v : {&g_run.landFade.packedA, &g_run.landFade.packedB, &g_run.landFade.packedHer}) *v = {};
  for (auto& from : g_run.landFade.packedFrom) from.reset();
  g_run.landFade.packedWindow.reset();
  g_run.landFade.packedOutline.reset();
  g_run.landPlans = {};
}

float SeasonFadeWeight(uint32_t step) {
  if (step >= 28) step = 30;
  if (step == 0) step = 1;
  return static_cast<float>(step) * (1.0f / 30.0f);
}

bool IventSeaMix(uint16_t from, uint16_t to, uint32_t step) {
  FadeSet& set = g_run.eventFade;
  if (!set.Continues(from, to, step, 0, 0)) {
    ForgetFade(set);
    const HoldMessages m = Messages(B5("IventSeaMix DIBCLASS確保失敗"),
                                    B5("IventSeaMix GetPNGCHUNKtoHIBMP失敗"),
                                    B5("IventSeaMix GetLPHIBMP失敗"));
    if (!HoldFadePair(from, to, kEventW, kEventH, m)) return false;
    set.Start(from, to, step, 0, 0);
  }
  set.step = step;
  const HIBMP* a = set.a->GetLPHIBMP();
  const HIBMP* b = set.b->GetLPHIBMP();
  uint8_t* screen = BackBuffer();
  if (!screen) return false;
  if (kEventX + kEventW > kScreenW || kEventY + kEventH > kScreenH) {
    AfxMessageBox(B5("IventSeaMix Err 畫面以外的資料非法轉送"));
    return false;
  }
  const float t = SeasonFadeWeight(step);
  SeasonFadeRows(screen + PixelOffset(kEventX, kEventY), -static_cast<ptrdiff_t>(kRowBytes), PicPixel(*a, 0, 0), PictureStride(a->width),
                 PicPixel(*b, 0, 0), PictureStride(b->width), 3 * kEventW, kEventH, t);
  SetDrawnFlag();
  // Without it the area stays stale until something else repaints.
  AddDirty(kEventX, kEventY, kEventX + kEventW, kEventY + kEventH);
  return true;
}

namespace {

// Looks up the pictures and masks of a landscape fade into set, with the
// messages of each failure.
bool FindLandFade(FadeSet& set, uint16_t from, uint16_t to, uint32_t step, uint8_t mode, int32_t girl) {
  ForgetFade(set);
  const HoldMessages m = Messages(B5("LandScapeMix DIBCLASS確保失敗"),
                                  B5("LandScapeMix GetPNGCHUNKtoHIBMP失敗"),
                                  B5("LandScapeMix GetLPHIBMP失敗"));
  if (!HoldFadePair(from, to, kLandMaskW, kLandMaskH, m)) return false;
  // Mode 0 draws the whole window: no mask to read.
  std::shared_ptr<const KeptMask> window, outline;
  if (mode != 0) {
    const char* path = mode == 1 ? "./data/bgmask2.maa" : "./data/bgmask.maa";
    const MaskRead got = KeepMaskFile(path, kLandMaskW, kLandMaskH, window);
    if (got != MaskRead::Ok) {
      ReportError("%s", got == MaskRead::NoMemory ? B5("LandScapeMix mask記憶體取得失敗") : B5("LandScapeMix mask開啟失敗"));
      ReleaseWork();
      return false;
    }
  }
  if (!BackBuffer()) {
    ReleaseWork();
    return false;
  }
  if (girl) {
    char path[32];
    GirlMaskPath(path, sizeof path, g_girlStage, g_girlseason);
    const MaskRead got = KeepMaskFile(path, kGirlMaskW, kGirlMaskH, outline);
    if (got != MaskRead::Ok) {
      ReportError("%s", got == MaskRead::NoMemory ? B5("LandScapeMix G mask記憶體取得失敗") : B5("LandScapeMix mask開啟失敗"));
      ReleaseWork();
      return false;
    }
    if (!HoldPicture(g_workPic[2], girl, kGirlMaskW, kGirlMaskH, m, kScreenOrder)) {
      ReleaseWork();
      return false;
    }
  }
  set.Start(from, to, step, mode, girl);
  set.window = std::move(window);
  set.outline = std::move(outline);
  return true;
}

// The plan of the set's masks, built when none of the last plans is theirs.
const LandPlan& PlanFor(const FadeSet& set) {
  auto at = std::find_if(g_run.landPlans.begin(), g_run.landPlans.end(), [&set](const LandPlan& p) {
    return p.window == set.window && p.outline == set.outline && !p.bytes.empty();
  });
  const bool found = at != g_run.landPlans.end();
  if (!found) --at;  // the oldest makes room
  std::rotate(g_run.landPlans.begin(), at, at + 1);
  LandPlan& p = g_run.landPlans.front();
  if (found) return p;
  p.window = set.window;
  p.outline = set.outline;
  p.leftBlocks = PlanBlocks(kLeftBytes);
  p.rightBlocks = PlanBlocks(kRightBytes);
  p.bytes.assign(kLandRowBytes * kLandMaskH, 0);
  // With her the fade runs on the packed runs, without her on the classes.
  const bool withHer = set.outline != nullptr;
  p.runs.clear();
  p.packed.clear();
  const size_t base = PixelOffset(kLandX, kLandY + kLandMaskH - 1);
  p.classes.assign(withHer ? 0 : (p.leftBlocks + p.rightBlocks) * kLandMaskH, 0);
  constexpr int32_t kGirlDx = kLandX - kGirlX;
  for (uint32_t y = 0; y < kLandMaskH; ++y) {
    uint8_t* row = p.bytes.data() + kLandRowBytes * y;
    const uint8_t* wrow = set.window->Row3(y);
    const uint8_t* weights = set.outline ? set.outline->Weights3(y + (kLandY - kGirlY)) + 3 * (kGirlFrom + kGirlDx) : nullptr;
    for (size_t i = 0; i < kLandRowBytes; ++i) {
      if (wrow[i] != 0) row[i] = kPlanKeep;
      else if (weights && i >= kLeftBytes) row[i] = weights[i - kLeftBytes];
    }
    if (withHer) {
      AddPlanRuns(p.runs, row, kLandRowBytes, static_cast<uint16_t>(y),
                  static_cast<uint32_t>(PixelOffset(kLandX, kLandY + static_cast<int32_t>(y)) - base));
    } else {
      uint8_t* classes = p.classes.data() + (p.leftBlocks + p.rightBlocks) * y;
      ClassifyPlanRow(classes, row, kLeftBytes);
      ClassifyPlanRow(classes + p.leftBlocks, row + kLeftBytes, kRightBytes);
    }
  }
  if (withHer) PackRunSource(p.packed, p.runs, FadeSource{p.bytes.data(), kLandRowBytes}, PackedSource::Plan);
  return p;
}

// The set's pictures in the order of the plan's runs. Her rows are laid
// under the window's, her column 100 under its column 114 (the plan's
// weights left of it are 0). Streams packed from the same pictures over
// the same plan are kept.
void PackLandFade(FadeSet& set, const LandPlan& plan) {
  const HIBMP& a = *set.a->GetLPHIBMP();
  const HIBMP& b = *set.b->GetLPHIBMP();
  const HIBMP& her = *set.her->GetLPHIBMP();
  constexpr int32_t kGirlDx = kLandX - kGirlX;
  const FadeSource from{PicPixel(a, 0, 0), PictureStride(a.width)}, to{PicPixel(b, 0, 0), PictureStride(b.width)};
  const FadeSource hers{PicPixel(her, kGirlFrom + kGirlDx, kLandY - kGirlY), PictureStride(her.width), kLeftBytes};
  set.packed = true;
  const std::shared_ptr<const HIBMP> sources[3] = {set.a->SharedHIBMP(), set.b->SharedHIBMP(), set.her->SharedHIBMP()};
  if (std::equal(sources, sources + 3, set.packedFrom) && set.packedWindow == plan.window &&
      set.packedOutline == plan.outline)
    return;
  PackRunSource(set.packedA, plan.runs, from, PackedSource::Fade);
  PackRunSource(set.packedB, plan.runs, to, PackedSource::Fade);
  PackRunSource(set.packedHer, plan.runs, hers, PackedSource::Pic);
  std::copy(sources, sources + 3, set.packedFrom);
  set.packedWindow = plan.window;
  set.packedOutline = plan.outline;
}

}  // namespace

bool LandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode) {
  if (step == 255) {
    from = g_run.landFrom;
    to = g_run.landTo;
    step = g_calendar.day;
  } else {
    g_run.landFrom = from;
    if (step == 254) {
      g_run.landTo = to;
      return true;
    }
    g_run.landLastStep = step;
    g_run.landTo = to;
  }
  if (from < 203 || from > 208 || to < 203 || to > 208 || step < 1 || step > 31) return false;

  // A dress or expression outside its range names no mask: she is left out.
  int32_t girl = 0;
  if (mode != 0 && g_girlStage >= 1 && g_girlStage <= 8 && g_girlseason >= 1 && g_girlseason <= 4 &&
      g_girlcondi >= 1 && g_girlcondi <= 3)
    girl = 208 + 12 * (g_girlStage - 1) + g_girlseason + 4 * (g_girlcondi - 1);
  FadeSet& set = g_run.landFade;
  if (!set.Continues(from, to, step, mode, girl) && !FindLandFade(set, from, to, step, mode, girl)) return false;
  set.step = step;
  uint8_t* screen = BackBuffer();
  if (!screen) return false;
  const HIBMP& a = *set.a->GetLPHIBMP();
  const HIBMP& b = *set.b->GetLPHIBMP();
  const float t = SeasonFadeWeight(step);
  if (!set.window) {
    for (int32_t y = 0; y < static_cast<int32_t>(kLandMaskH); ++y)
      SeasonFadeRow(screen + PixelOffset(kLandX, kLandY + y), PicPixel(a, 0, y), PicPixel(b, 0, y), kLandRowBytes, t);
  } else {
    // Each pixel depends on its own sources only: the fade, then the
    // daughter over it (from screen x 132, her column 100).
    const LandPlan& plan = PlanFor(set);
    const HIBMP* her = set.her ? set.her->GetLPHIBMP() : nullptr;
    if (her) {
      if (!set.packed) PackLandFade(set, plan);
      const kernels::PackedStreams src{set.packedA.data(), set.packedB.data(), set.packedHer.data(),
                                       plan.packed.data()};
      PackedFadeRows(screen + PixelOffset(kLandX, kLandY + kLandMaskH - 1), plan.runs, src, t);
    } else {
      for (int32_t y = 0; y < static_cast<int32_t>(kLandMaskH); ++y) {
        uint8_t* d = screen + PixelOffset(kLandX, kLandY + y);
        const uint8_t* pa = PicPixel(a, 0, y);
        const uint8_t* pb = PicPixel(b, 0, y);
        const uint8_t* row = plan.bytes.data() + kLandRowBytes * y;
        const uint8_t* classes = plan.classes.data() + (plan.leftBlocks + plan.rightBlocks) * y;
        // Without her the weights are 0: any bytes of the row do as hers.
        PlannedFadeRow(d, pa, pb, pa, row, classes, kLeftBytes, t);
        PlannedFadeRow(d + kLeftBytes, pa + kLeftBytes, pb + kLeftBytes, pa + kLeftBytes, row + kLeftBytes,
                       classes + plan.leftBlocks, kRightBytes, t);
      }
    }
  }
  SetDrawnFlag();
  AddDirty(kLandX, kLandY, kLandX + kLandMaskW, kLandY + kLandMaskH);
  return true;
}
