// Opponents blended through their own masks at a fixed screen place.
#include <cstdio>
#include <cstdlib>

#include "base/report.h"
#include "base/surfaces.h"
#include "gfx/archive.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "platform/big5.h"

namespace {

constexpr uint32_t kMaskW = 332;
constexpr uint32_t kMaskH = 325;
constexpr int32_t kEnemyX = 100;
constexpr int32_t kEnemyY = 165;

struct EnemyGroup {
  int32_t first, last;
  int file;  // e<file>_kkm.maa, k counted from first
};
// Both ends of each range are included; the index is the group argument of EDirectBattleEnemy.
constexpr EnemyGroup kGroups[3] = {{131, 153, 1}, {154, 163, 2}, {305, 307, 3}};

// Weights in tenths: k = 10 gives the picture, 0 the screen. Picture 200 over screen 100 at k = 3
// gives (600 + 700) / 10 = 130.
uint8_t Blend(uint8_t picture, uint8_t screen, int k) {
  return static_cast<uint8_t>((picture * k + screen * (10 - k)) / 10);
}

}  // namespace

bool EDirectBattleEnemy(int32_t n, uint8_t group) {
  if (group > 2) return false;
  const EnemyGroup& g = kGroups[group];
  if (n < g.first || n > g.last) {
    ReportError("%s", B5("EDirectBattleEnemy 範圍外PNG指定"));
    return false;
  }
  // From here on slot 0 is filled, so each later exit has to release it.
  const HIBMP* bmp = LoadWorkPicture("EDirectBattleEnemy", n);
  if (!bmp) return false;
  // The mask's rows are counted from the picture's bottom row, so the
  // picture must fit the mask.
  if (bmp->width > kMaskW || bmp->height > kMaskH) {
    ReportError("%s", B5("EDirectBattleEnemy 範圍外PNG指定"));
    ReleaseWorkPicture();
    return false;
  }
  auto* mask = static_cast<uint8_t*>(std::calloc(size_t{kMaskW} * kMaskH, 1));
  if (!mask) {
    ReportErrorUtf8("EDirectBattleEnemy сЗヱфхэ確保失敗");
    ReleaseWorkPicture();
    return false;
  }
  char path[32];
  // The number restarts at 1 in each group: n = 156 in group 1 reads ./data/e2_03m.maa.
  std::snprintf(path, sizeof path, "./data/e%d_%02dm.maa", g.file, n - g.first + 1);
  uint8_t* screen = ScreenSurface(kSurfBack);
  // A short mask leaves the rest 0: the screen stays there.
  bool ok = ReadMaskFile(path, mask, size_t{kMaskW} * kMaskH);
  if (!ok) {
    ReportErrorUtf8("EDirectBattleEnemy иャユюnot found");
  } else if (!screen) {
    ReportError("%s", B5("EDirectBattleEnemy image buffer取得失敗"));
    ok = false;
  }
  if (ok) {
    const size_t stride = PictureStride(bmp->width);
    for (uint32_t y = 0; y < bmp->height; ++y) {
      // With a picture 200 rows high, its top row takes mask row 199 and its bottom row mask row
      // 0.
      const uint8_t* mrow = mask + size_t{bmp->height - 1 - y} * kMaskW;
      for (uint32_t x = 0; x < bmp->width; ++x) {
        const uint8_t m = mrow[x];
        if (m == 0) continue;
        const uint8_t* s = bmp->pixels + stride * y + 3 * x;
        uint8_t* d = screen + PixelOffset(kEnemyX + static_cast<int>(x), kEnemyY + static_cast<int>(y));
        // Scales 0..255 to tenths, rounding down: 128 gives 5, while 1 to 25 give 0 and leave the
        // screen as it was.
        const int k = m == 255 ? 10 : m * 10 / 255;
        // The picture is R G B and the screen B G R, hence the crossed indices.
        d[0] = Blend(s[2], d[0], k);
        d[1] = Blend(s[1], d[1], k);
        d[2] = Blend(s[0], d[2], k);
      }
    }
    RECT area{kEnemyX, kEnemyY, kEnemyX + static_cast<int32_t>(bmp->width),
              kEnemyY + static_cast<int32_t>(bmp->height)};
    AddDirtyRect(nullptr, &area);
  }
  // Reached on success and on a failed mask or screen alike, so both are released once here.
  std::free(mask);
  ReleaseWorkPicture();
  return ok;
}
