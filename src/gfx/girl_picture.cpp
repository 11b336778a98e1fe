// The daughter's picture: choosing it, the tile-by-tile dress change and
// the background buffer it is blended with.
#include "gfx/girl_picture.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/blend_kernels.h"
#include "gfx/blend_tables.h"
#include "gfx/cross_fades.h"
#include "gfx/held_picture.h"
#include "platform/big5.h"
#include "sim/calendar.h"

namespace {

constexpr int32_t kGirlX = 32, kGirlY = 51;
constexpr uint32_t kColFirst = 100, kColLast = 489;
constexpr size_t kBackBytes = size_t{kGirlMaskW} * kGirlMaskH * 3;

// What a reveal's frames copy: each byte of her columns as it ends, and
// the bit of its tile column, 0 where the screen is kept (rows with no
// such pixel share one row of bits); built at its first frame from the
// background it reads.
constexpr uint32_t kRevealCols = kColLast + 1 - kColFirst;
constexpr size_t kRevealRowBytes = size_t{kRevealCols} * 3;
struct RevealPlan {
  std::vector<uint8_t> pixels, column;  // by row from the bottom, then byte
  std::vector<uint8_t> hasKept;         // by row
  uint8_t bits[kRevealRowBytes];
  uint32_t backVersion = 0;
  bool built = false;
};

struct ClothChange {
  std::unique_ptr<DIBCLASS> holder;
  std::unique_ptr<uint8_t[]> outline;
  std::unique_ptr<TileMask> tiles;
  uint8_t loaded = 0;
  uint32_t mark = 0;
};

struct Run {
  uint16_t girlseason = 1;
  uint16_t girlcondi = 1;
  uint8_t girlInstant = 0;
  uint8_t grown = 0;
  ClothChange cloth{};
  std::unique_ptr<uint8_t[]> backBuf;
  bool backBufReported = false;
  // Which version of the background buffer is there: her finished pixels
  // are built from one.
  uint32_t backVersion = 0;
  RevealPlan reveal{};
};
RunHome<Run> g_run{RunLayer::kGfx};

void ForgetReveal();

void ReleaseCloth() {
  ForgetReveal();
  g_run.cloth.holder.reset();
  g_run.cloth.outline.reset();
  g_run.cloth.tiles.reset();
  g_run.cloth.loaded = 0;
}

bool ValidMaskCode(uint8_t code) {
  return code / 10 >= 1 && code / 10 <= 8 && code % 10 >= 1 && code % 10 <= 4;
}

// The outline mask of a mask code (tens: stage, units: dress), or null.
std::unique_ptr<uint8_t[]> ReadOutline(uint8_t code, const char* memoryMessage, const char* fileMessage) {
  std::unique_ptr<uint8_t[]> mask(new (std::nothrow) uint8_t[size_t{kGirlMaskW} * kGirlMaskH]);
  if (!mask) {
    ReportError("%s", memoryMessage);
    return nullptr;
  }
  char path[32];
  GirlMaskPath(path, sizeof path, code / 10, code % 10);
  if (!ValidMaskCode(code) || !ReadMaskFile(path, mask.get(), size_t{kGirlMaskW} * kGirlMaskH)) {
    ReportError("%s", fileMessage);
    return nullptr;
  }
  return mask;
}

inline bool IsKeyGreen(const uint8_t* p) { return p[0] == 0 && p[1] == 255 && p[2] == 0; }

// The pixel rule at picture column c, row r counted from the bottom: her
// pixel in the screen's order into out, or false where the screen is kept.
inline bool GirlPixelValue(const HIBMP& pic, const uint8_t* outline, const uint8_t* back, uint32_t c, uint32_t r,
                           uint8_t* out) {
  const uint32_t row = kGirlMaskH - 1 - r;
  const uint8_t m = outline[size_t{r} * kGirlMaskW + c];
  const uint8_t* p = PicPixel(pic, c, row);
  const uint8_t* b = back + (size_t{row} * kGirlMaskW + c) * 3;
  if (m == 255) {
    out[0] = p[2];
    out[1] = p[1];
    out[2] = p[0];
    return true;
  }
  const bool green = IsKeyGreen(b);
  if (m == 0) {
    if (green) return false;
    std::memcpy(out, b, 3);
    return true;
  }
  const int k = MaskWeight(m);
  const uint8_t pb[3] = {p[2], p[1], p[0]};
  for (int i = 0; i < 3; ++i) {
    const int under = green ? 255 : b[i];
    out[i] = static_cast<uint8_t>((pb[i] * k + under * (10 - k)) / 10);
  }
  return true;
}

inline uint8_t* GirlScreenPixel(uint8_t* screen, uint32_t c, uint32_t r) {
  return screen + PixelOffset(kGirlX + static_cast<int>(c), kGirlY + static_cast<int>(kGirlMaskH - 1 - r));
}

inline void GirlPixel(const HIBMP& pic, const uint8_t* outline, const uint8_t* back, uint8_t* screen,
                      uint32_t c, uint32_t r) {
  uint8_t v[3];
  if (GirlPixelValue(pic, outline, back, c, r, v)) std::memcpy(GirlScreenPixel(screen, c, r), v, 3);
}

void ForgetReveal() { g_run.reveal.built = false; }

// her = MaskBlendByte(her, under, k) over pixels of part-weight: under
// is the background, white for the key green; k comes from each one's
// outline byte.
void BlendRun(uint8_t* her, const uint8_t* back, const uint8_t* outline, uint32_t pixels) {
  static const auto weights = [] {
    std::array<uint8_t, 256> w{};
    for (int m = 0; m < 256; ++m) w[m] = static_cast<uint8_t>(MaskWeight(static_cast<uint8_t>(m)));
    return w;
  }();
  static const uint8_t drawn[kRevealRowBytes] = {};
  uint8_t under[kRevealRowBytes], weight3[kRevealRowBytes];
  for (uint32_t i = 0; i < pixels; ++i) {
    const uint8_t* b = back + 3 * i;
    const bool green = IsKeyGreen(b);
    std::memset(weight3 + 3 * i, weights[outline[i]], 3);
    for (int c = 0; c < 3; ++c) under[3 * i + c] = green ? 255 : b[c];
  }
  const size_t n = size_t{pixels} * 3;
  MaskBlendRow(under, her, weight3, drawn, n);  // a weight of 0 leaves under as it is
  std::memcpy(her, under, n);
}

void BuildReveal(const HIBMP& pic, const uint8_t* outline, const uint8_t* back) {
  g_run.reveal.pixels.resize(size_t{kGirlMaskH} * kRevealRowBytes);
  g_run.reveal.column.resize(size_t{kGirlMaskH} * kRevealRowBytes);
  g_run.reveal.hasKept.assign(kGirlMaskH, 0);
  for (uint32_t i = 0; i < kRevealCols; ++i)
    std::memset(g_run.reveal.bits + 3 * i, 1 << ((kColFirst + i) % 8), 3);
  for (uint32_t r = 0; r < kGirlMaskH; ++r) {
    uint8_t* out = &g_run.reveal.pixels[r * kRevealRowBytes];
    uint8_t* column = &g_run.reveal.column[r * kRevealRowBytes];
    const uint8_t* m = outline + size_t{r} * kGirlMaskW + kColFirst;
    const uint8_t* b = back + (size_t{kGirlMaskH - 1 - r} * kGirlMaskW + kColFirst) * 3;
    // Her pixel where the outline is whole, the rule elsewhere.
    SwapRow(out, PicPixel(pic, kColFirst, kGirlMaskH - 1 - r), kRevealCols);
    const auto keep = [&](uint32_t i) {
      if (!g_run.reveal.hasKept[r]) std::memcpy(column, g_run.reveal.bits, kRevealRowBytes);
      g_run.reveal.hasKept[r] = 1;
      std::memset(column + 3 * i, 0, 3);
    };
    for (uint32_t i = 0; i < kRevealCols;) {
      // Eight pixels at a time where the outline is all hers or all background.
      uint64_t eight = 1;
      if (i + 8 <= kRevealCols) std::memcpy(&eight, m + i, 8);
      if (eight == ~uint64_t{0}) {
        i += 8;
        continue;
      }
      if (eight == 0) {
        std::memcpy(out + 3 * i, b + 3 * i, 24);  // the key green's are kept, never copied
        for (uint32_t k = i; k < i + 8; ++k)
          if (IsKeyGreen(b + 3 * k)) keep(k);
        i += 8;
        continue;
      }
      if (m[i] == 0) {
        // Outside her the background, unless it is the key green.
        if (IsKeyGreen(b + 3 * i))
          keep(i);
        else
          std::memcpy(out + 3 * i, b + 3 * i, 3);
        ++i;
      } else if (m[i] == 255) {
        ++i;
      } else {
        // A run of part-weights: her pixels, already in out, over the
        // background (white for the key green).
        uint32_t end = i + 1;
        while (end < kRevealCols && m[end] != 0 && m[end] != 255) ++end;
        BlendRun(out + 3 * i, b + 3 * i, m + i, end - i);
        i = end;
      }
    }
  }
  g_run.reveal.backVersion = g_run.backVersion;
  g_run.reveal.built = true;
}

}  // namespace

uint16_t& g_girlseason = g_run.girlseason;
uint16_t& g_girlcondi = g_run.girlcondi;
uint8_t& g_girlInstant = g_run.girlInstant;

LandscapePair MonthLandscapes(uint16_t month, uint16_t day) {
  switch (month) {
    case 1: case 2: return {208, 208};
    case 3: return {208, 203};
    case 4: case 5: return {203, 203};
    case 6: return {203, 204};
    case 7: case 8: return {204, 204};
    case 9: return {204, 205};
    case 10: return {206, 206};  // shown whole, as the window shows October
    case 11: return {206, 207};
    case 12: return day < 24 ? LandscapePair{207, 207} : LandscapePair{208, 208};
    default: return {203, 203};
  }
}

void GirlPicSelect(uint16_t stage) {
  if (stage == 0 || stage > 8) {
    ReportErrorUtf8("予期オセgirl值(%d)", stage);
    return;
  }
  if (g_girlseason == 0 || g_girlseason > 4) {
    ReportErrorUtf8("予期オセg_girlseason值(%d)", g_girlseason);
    return;
  }
  if (g_girlcondi == 0 || g_girlcondi > 3) {
    ReportErrorUtf8("予期オセg_girlcondi值(%d)", g_girlcondi);
    return;
  }
  g_run.grown = stage > 5 ? 1 : 0;
  const uint32_t picture = 209 + 12 * (stage - 1) + 4 * (g_girlcondi - 1) + (g_girlseason - 1);
  const uint8_t code = static_cast<uint8_t>(10 * stage + g_girlseason);
  GirlClothAll(picture, 1, code);
}

uint8_t IsGirlGrown() { return g_run.grown; }

uint8_t GirlClothAll(uint32_t picture, int16_t mode, uint8_t maskCode) {
  // The instant redraw stands only for a start with a real picture and mask.
  if (g_girlInstant == 1 && mode == 1 && picture >= 209 && picture <= 304 && ValidMaskCode(maskCode))
    return GirlClothInstant(picture, maskCode);
  switch (mode) {
    case 1: {
      if (g_run.cloth.loaded) return 0;
      const HoldMessages m{B5("DirectPngM DIBCLASS確保失敗"), B5("DirectPngM GetPNGCHUNKtoHIBMP失敗"),
                           B5("DirectPngM GetPNGCHUNKtoHIBMP失敗")};
      if (!HoldPicture(g_run.cloth.holder, static_cast<int32_t>(picture), kColLast + 1, kGirlMaskH, m)) return 0;
      g_run.cloth.outline = ReadOutline(maskCode, B5("DirectPngM Err mask記憶體確保失敗"),
                                    B5("DirectPngM Err mask檔案開啟失敗"));
      if (g_run.cloth.outline)
        g_run.cloth.tiles = LoadTileMask(B5("GirlClothAll Err tmask記憶體確保失敗"),
                                     B5("GirlClothAll Err tmask檔案開啟失敗"));
      if (!g_run.cloth.tiles) {
        ReleaseCloth();
        return 0;
      }
      SetEffectSlot(1, 2);
      g_run.cloth.loaded = 1;
      return 1;
    }
    case 2:
      if (g_run.cloth.loaded) {
        ReleaseCloth();
        SetEffectSlot(0, 2);
      }
      return 1;
    case 3: {
      if (!g_run.cloth.loaded) {
        ReportError("%s", B5("GirlClothAll 未載入的TILEMIX"));
        return 0;
      }
      if (!TimeGate(&g_run.cloth.mark, 5)) return 1;
      const HIBMP* pic = g_run.cloth.holder ? g_run.cloth.holder->GetLPHIBMP() : nullptr;
      if (!pic || !pic->pixels) {
        ReportError("%s", B5("GirlClothAll Err GetLPHIBMP失敗"));
        ReleaseCloth();
        SetEffectSlot(0, 2);
        return 0;
      }
      const uint8_t* back = GirlBackBuf(3);
      uint8_t* screen = BackBuffer();
      if (!back || !screen) return 0;
      uint32_t v = GetEffectSlot(2);
      if (v >= 1 && v <= kTileFrames) {
        if (!g_run.reveal.built || g_run.reveal.backVersion != g_run.backVersion) BuildReveal(*pic, g_run.cloth.outline.get(), back);
        // Only the rows with a tile column that switches in this frame; the
        // tiles repeat every 8 rows.
        uint8_t rowBits[8] = {};
        for (uint32_t r = 0; r < 8; ++r)
          for (uint32_t tx = 0; tx < 8; ++tx)
            if (g_run.cloth.tiles->On(v - 1, tx, r)) rowBits[r] = static_cast<uint8_t>(rowBits[r] | 1 << tx);
        for (uint32_t r = 0; r < kGirlMaskH; ++r) {
          const uint8_t bits = rowBits[r % 8];
          if (bits)
            SelectRow(GirlScreenPixel(screen, kColFirst, r), &g_run.reveal.pixels[r * kRevealRowBytes],
                      g_run.reveal.hasKept[r] ? &g_run.reveal.column[r * kRevealRowBytes] : g_run.reveal.bits,
                      kRevealRowBytes, bits);
        }
      }
      ++v;
      if (v > kTileFrames) {
        v = 0;
        ReleaseCloth();
      }
      SetEffectSlot(static_cast<uint8_t>(v), 2);
      AddDirty(kGirlX, kGirlY, kGirlX + 600, kGirlY + 500);
      return v == 0 ? 0 : 1;
    }
    default:
      return 0;
  }
}

uint8_t GirlClothInstant(uint32_t picture, uint8_t maskCode) {
  std::unique_ptr<DIBCLASS> holder;
  const HoldMessages m{B5("GirlClothInstant DIBCLASS確保失敗"),
                       B5("GirlClothInstant GetPNGCHUNKtoHIBMP失敗"),
                       B5("GirlClothInstant GetLPHIBMP失敗")};
  const HIBMP* pic = HoldPicture(holder, static_cast<int32_t>(picture), kColLast + 1, kGirlMaskH, m);
  if (!pic) return 0;
  std::unique_ptr<uint8_t[]> outline(ReadOutline(maskCode, B5("GirlClothInstant mask記憶體確保失敗"),
                                                 B5("GirlClothInstant mask檔案開啟失敗")));
  const uint8_t* back = outline ? GirlBackBuf(3) : nullptr;
  uint8_t* screen = BackBuffer();
  if (!back || !screen) {
    holder.reset();
    return 0;
  }
  for (uint32_t r = 0; r < kGirlMaskH; ++r)
    for (uint32_t c = kColFirst; c <= kColLast; ++c) GirlPixel(*pic, outline.get(), back, screen, c, r);
  AddDirty(kGirlX, kGirlY, kGirlX + 600, kGirlY + 500);
  holder.reset();
  return 1;
}

namespace {

// The corner under the calendar panel: row i (y = 132 + i) keeps the screen
// from x = 188 - n to 187.
constexpr int kCornerKeep[14] = {6, 7, 9, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 22};

// How many of the buffer's columns from the left are the key green in
// screen row y: the corner is a run at the start of each of its rows.
uint32_t CornerGreenColumns(int32_t y) {
  if (y >= 146) return 0;
  const int32_t end = y < 132 ? 188 : 188 - kCornerKeep[y - 132];
  return static_cast<uint32_t>(end - kGirlX);
}

void FillKeyGreen(uint8_t* d, uint32_t pixels) {
  for (uint32_t i = 0; i < pixels; ++i, d += 3) {
    d[0] = 0;
    d[1] = 255;
    d[2] = 0;
  }
}

void CaptureBack() {
  ++g_run.backVersion;
  g_run.backBuf.reset(new (std::nothrow) uint8_t[kBackBytes]);
  if (!g_run.backBuf) {
    ReportError("%s", B5("GirlBackBuf 記憶體確保失敗"));
    return;
  }
  g_run.backBufReported = false;
  const uint8_t* screen = BackBuffer();
  for (uint32_t row = 0; row < kGirlMaskH; ++row) {
    uint8_t* d = g_run.backBuf.get() + size_t{row} * kGirlMaskW * 3;
    const int32_t y = kGirlY + static_cast<int32_t>(row);
    const uint32_t green = screen ? CornerGreenColumns(y) : kGirlMaskW;
    FillKeyGreen(d, green);
    if (green < kGirlMaskW)
      CopyBytes(d + size_t{green} * 3, screen + PixelOffset(kGirlX + static_cast<int32_t>(green), y),
                size_t{kGirlMaskW - green} * 3);
  }
}

void RebuildLandscapeWindow() {
  const LandscapePair pair = MonthLandscapes(g_calendar.month, g_calendar.day);
  std::unique_ptr<DIBCLASS> from, to;
  const HoldMessages m{B5("GirlBackBuf DIBCLASS確保失敗"), B5("GirlBackBuf GetPNGCHUNKtoHIBMP失敗"),
                       B5("GirlBackBuf GetLPHIBMP失敗")};
  const HIBMP* a = HoldPicture(from, pair.from, kLandMaskW, kLandMaskH, m);
  const HIBMP* b = a ? HoldPicture(to, pair.to, kLandMaskW, kLandMaskH, m) : nullptr;
  std::shared_ptr<const KeptMask> mask;
  if (b) {
    const MaskRead got = KeepMaskFile("./data/bgmask2.maa", kLandMaskW, kLandMaskH, mask);
    if (got != MaskRead::Ok) {
      ReportError("%s", got == MaskRead::NoMemory ? B5("GirlBackBuf DIBCLASS確保失敗") : B5("GirlBackBuf GetLPHIBMP失敗"));
      b = nullptr;
    }
  }
  if (b) {
    ++g_run.backVersion;
    const uint16_t day = g_calendar.day;
    const uint32_t u = day == 0 ? 1 : day >= 28 ? 30 : day;
    const float f = static_cast<float>(u) / 30.0f;
    for (uint32_t r = 0; r < kLandMaskH; ++r)
      SeasonFadeSwapRowMasked(g_run.backBuf.get() + size_t{r + 40} * kGirlMaskW * 3, PicPixel(*a, 14, r), PicPixel(*b, 14, r),
                              mask->Row3(r) + 3 * 14, kLandMaskW - 14, f);
  }
  from.reset();
  to.reset();
}

}  // namespace

uint8_t* GirlBackBuf(uint8_t mode) {
  switch (mode) {
    case 1:
      CaptureBack();
      return nullptr;
    case 2:
      ++g_run.backVersion;
      g_run.backBuf.reset();
      return nullptr;
    case 3:
      // Asked every frame while a change waits for it: say it once.
      if (!g_run.backBuf && !g_run.backBufReported) {
        ReportError("%s", B5("GirlBackBuf 記憶體未確保"));
        g_run.backBufReported = true;
      }
      return g_run.backBuf.get();
    case 4:
      if (g_run.backBuf) RebuildLandscapeWindow();
      return nullptr;
    default:
      return nullptr;
  }
}
