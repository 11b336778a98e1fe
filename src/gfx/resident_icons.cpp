// The save screen's icons, the adventure map's sheets and the birthday
// calendar's digits.
#include "base/report.h"
#include "base/run_home.h"
#include "base/timer.h"
#include "gfx/blend_tables.h"
#include "gfx/held_picture.h"
#include "gfx/pic_kind.h"
#include "gfx/resident_sets.h"
#include "platform/big5.h"

namespace {

// Default sink: it leaves the view as the caller filled it. MushaAll passes a zeroed view, and
// tile 0 draws nothing.
uint16_t NoAdvMapView(uint8_t*, uint16_t* frame) {
  if (frame) *frame = 0;
  return 0;
}

// Room for one calendar put, held between two calls of QueueBirthCalenderPut.
struct BirthRequest {
  int16_t column = 0;
  uint16_t y = 0, day = 0, sheet = 1;
  uint8_t pending = 0;
};

struct Run {
  uint8_t birthCalenderLoaded = 0;
  uint16_t (*advMapViewSink)(uint8_t* view, uint16_t* frame) = NoAdvMapView;

  std::unique_ptr<DIBCLASS> slIcon;
  uint8_t slIconLoaded = 0;

  std::unique_ptr<DIBCLASS> musha[4];  // side cells A, B, tiles A, B
  uint8_t mushaLoaded = 0;
  uint8_t mushaPair = 0;    // 0 pair A, 1 pair B
  uint8_t mushaStep = 0;    // cross-fade step 1..10, 0 idle

  std::unique_ptr<DIBCLASS> birth[2];  // 108, 109
  BirthRequest birthRequest{};
};
RunHome<Run> g_run{RunLayer::kGfx};

}  // namespace

uint8_t& g_birthCalenderLoaded = g_run.birthCalenderLoaded;
uint16_t (*&g_advMapViewSink)(uint8_t* view, uint16_t* frame) = g_run.advMapViewSink;

namespace {

uint8_t* MushaLayer(uint8_t layer) { return layer == 1 ? BackupPage() : BackBuffer(); }

}  // namespace

// Mode 1 loads the sheet, 2 frees it and 3 draws one icon. Loading twice or drawing before a load
// is reported and returns 0, freeing twice is harmless, and an icon that would cross the screen
// edge is skipped but still returns 1.
uint8_t SLIconAll(uint16_t column, uint16_t row, uint16_t icon, uint8_t mode) {
  switch (mode) {
    case 1: {
      if (g_run.slIconLoaded) {
        ReportError("%s", B5("SLIconAll ２重載入"));
        return 0;
      }
      const HoldMessages m{B5("SLIconAll DIBCLASS確保失敗"), B5("SLIconAll GetPNGCHUNKtoHIBMP失敗"),
                           B5("SLIconAll GetPNGCHUNKtoHIBMP失敗")};
      if (!HoldPicture(g_run.slIcon, 164, 160, 40, m)) return 0;
      g_run.slIconLoaded = 1;
      return 1;
    }
    case 2:
      if (g_run.slIconLoaded) {
        g_run.slIcon.reset();
        g_run.slIconLoaded = 0;
      }
      return 1;
    case 3: {
      if (!g_run.slIconLoaded || !g_run.slIcon) {
        ReportError("%s", B5("SLIconAll 未載入的PUT"));
        return 0;
      }
      const HIBMP* sheet = g_run.slIcon->GetLPHIBMP();
      if (!sheet) {
        g_run.slIcon.reset();
        g_run.slIconLoaded = 0;
        ReportError("%s", B5("SLIconAll GetLPHIBMP失敗"));
        return 0;
      }
      // The sheet is a row of 40-pixel cells: icon 1 takes the first, 2 and 3 share the second, 4
      // takes the fourth and any other number the third.
      const int32_t sx = icon == 1 ? 0 : icon == 2 || icon == 3 ? 40 : icon == 4 ? 120 : 80;
      const int32_t x = ScaleToScreen(column * 8), y = ScaleToScreen(row * 8 + 40);
      uint8_t* back = BackBuffer();
      const uint8_t* backup = BackupPage();
      if (!back || !backup || x < 0 || y < 0 || x + 40 > kScreenW || y + 40 > kScreenH) return 1;
      // Pure green in the sheet marks see-through pixels, which become a lightened copy of the
      // backup page: 200 gives 200 / 2 + 127 = 227, and 255 gives 254, so a byte cannot overflow.
      // For icons 2 and 3 green is just halved, which tints the area. Reading the backup page
      // rather than the back buffer keeps repeated puts from growing lighter.
      const int greenAdd = icon == 2 || icon == 3 ? 0 : 127;
      for (int32_t r = 0; r < 40; ++r) {
        const uint8_t* s = PicPixel(*sheet, sx, r);
        const size_t at = PixelOffset(x, y + r);
        uint8_t* d = back + at;
        const uint8_t* u = backup + at;
        for (int32_t c = 0; c < 40; ++c, s += 3, d += 3, u += 3) {
          if (s[0] == 0 && s[1] == 255 && s[2] == 0) {
            d[0] = static_cast<uint8_t>(u[0] / 2 + 127);
            d[1] = static_cast<uint8_t>(u[1] / 2 + greenAdd);
            d[2] = static_cast<uint8_t>(u[2] / 2 + 127);
          } else {
            // Sheet and page store the colour bytes in opposite order, so the outer two are
            // exchanged.
            d[0] = s[2];
            d[1] = s[1];
            d[2] = s[0];
          }
        }
      }
      AddDirty(x, y, x + 40, y + 40);
      return 1;
    }
    default:
      return 0;
  }
}

// Modes 1 and 4 load and free the four sheets, 2 and 3 draw a side cell or a map tile from the
// current pair, 5 arms the cross-fade, and 6 or 7 runs one step of it towards pair A or B. A fade
// step returns 1 while more steps remain and 0 when done, so the caller repeats it. Layer 1 draws
// on the backup page, other values on the back buffer.
uint8_t MushaAll(uint16_t x, uint16_t y, uint16_t n, int16_t mode, uint8_t layer) {
  switch (mode) {
    case 1: {
      if (g_run.mushaLoaded) return 0;
      const HoldMessages m{B5("MushaAll DIBCLASS確保失敗"), B5("MushaAll GetPNGCHUNKtoHIBMP失敗"),
                           B5("MushaAll GetLPHIBMP失敗")};
      // The order matters: mode 2 indexes by the pair and mode 3 by 2 + pair, so the two small
      // sheets come first.
      const int32_t pictures[4] = {201, 202, 199, 200};
      for (int i = 0; i < 4; ++i) {
        const uint32_t w = i < 2 ? 160 : 440, h = i < 2 ? 110 : 280;
        if (!HoldPicture(g_run.musha[i], pictures[i], w, h, m)) {
          // One failure drops all four, so a partly loaded set is never kept.
          for (std::unique_ptr<DIBCLASS>& h2 : g_run.musha) h2.reset();
          return 0;
        }
      }
      g_run.mushaLoaded = 1;
      return 1;
    }
    case 2: {
      DIBCLASS* sheet = g_run.musha[g_run.mushaPair].get();
      if (!sheet) return 0;
      // n / 4 picks the column, with 12 and above sharing the last, and n % 4 the band: n = 6
      // reads x 40 to 80, y 55 to 82. Even bands are 27 rows high and drop by 13 to end at y + 40,
      // where the odd band of a cell placed 40 lower begins.
      const int32_t col = n < 4 ? 0 : n < 8 ? 1 : n < 12 ? 2 : 3;
      static const int32_t kTop[4] = {0, 27, 55, 82}, kBottom[4] = {27, 55, 82, 110};
      static const int32_t kDrop[4] = {13, 0, 13, 0};
      const int band = n % 4;
      KeyedPut(MushaLayer(layer), *sheet->GetLPHIBMP(), 40 * col, kTop[band], 40 * col + 40,
               kBottom[band], x, y + kDrop[band]);
      return 1;
    }
    case 3: {
      DIBCLASS* sheet = g_run.musha[2 + g_run.mushaPair].get();
      if (!sheet) return 0;
      if (n > 65) {
        ReportError("%d>0x42", n);
        return 0;
      }
      if (n == 0) return 1;
      // Tiles count from 1 down the columns, six to a column: n = 8 gives column 1, row 1, and n =
      // 65 gives column 10, row 4. Tile 0 is empty.
      const int32_t c = (n - 1) / 6, r = (n - 1) % 6;
      KeyedPut(MushaLayer(layer), *sheet->GetLPHIBMP(), 40 * c, 40 * r, 40 * c + 40, 40 * r + 40,
               x, y);
      return 1;
    }
    case 4:
      if (!g_run.mushaLoaded) return 0;
      for (std::unique_ptr<DIBCLASS>& h : g_run.musha) h.reset();
      g_run.mushaLoaded = 0;
      g_run.mushaPair = 0;
      return 1;
    case 5:
      g_run.mushaPair = 0;
      g_run.mushaStep = 1;
      return 1;
    case 6:
    case 7: {
      const uint8_t k = g_run.mushaStep;
      // The first step alone composes the target picture on the backup page, through modes 3 and 2
      // with layer 1. Later steps blend towards it, so the backup page must stay untouched until
      // the fade ends.
      if (k == 1) {
        g_run.mushaPair = mode == 6 ? 0 : 1;
        uint8_t view[120] = {};
        uint16_t frame = 0;
        const uint16_t m = g_advMapViewSink(view, &frame);
        // The view is 12 x 10 tiles, row by row. At 40 pixels each they cover x 32 to 512 and y
        // 106 to 506, the same area the blend below walks.
        for (int r = 0; r < 10; ++r)
          for (int c = 0; c < 12; ++c)
            MushaAll(static_cast<uint16_t>(32 + 40 * c), static_cast<uint16_t>(106 + 40 * r),
                     view[12 * r + c], 3, 1);
        MushaAll(272, 303, static_cast<uint16_t>(2 * m), 2, 1);
        MushaAll(272, 343, static_cast<uint16_t>(2 * m + 1), 2, 1);
      }
      uint8_t* back = BackBuffer();
      const uint8_t* backup = BackupPage();
      // Step 0 (no fade started) blends nothing: (10 - 0) / 10 keeps the screen.
      if (back && backup && k >= 1 && k <= 10) {
        // Each step starts from the result of the one before, so the fade speeds up: from 0
        // towards 100 the screen shows 10, 28, then 49. Step 10 gives the old value no weight and
        // copies the target exactly.
        for (int32_t yy = 106; yy < 506; ++yy) {
          const size_t at = PixelOffset(32, yy);
          for (size_t i = 0; i < 480 * 3; ++i)
            back[at + i] = static_cast<uint8_t>((backup[at + i] * k + back[at + i] * (10 - k)) / 10);
        }
      }
      // Step 10 returns the counter to idle, and a call with no fade armed also ends here at 0, so
      // both set the effect slot and return 0.
      g_run.mushaStep = k >= 1 && k < 10 ? static_cast<uint8_t>(k + 1) : 0;
      AddDirty(0, 0, 800, 600);
      if (g_run.mushaStep == 0) {
        SetEffectSlot(0, mode == 6 ? 3 : 4);
        return 0;
      }
      return 1;
    }
    default:
      ReportError("%s", B5("MushaAll 非法特殊部落"));
      return 1;
  }
}

// Holds both sheets or neither. A second load without FreeBirthCalender in between is reported and
// keeps what is held.
void LoadBirthCalender() {
  if (g_run.birth[0]) {
    ReportError("%s", B5("LoadBirthCalender 記憶體確保完結"));
    return;
  }
  if (g_run.birth[1]) {
    ReportError("%s", B5("LoadBirthCalender 記憶體確保完結2"));
    return;
  }
  const HoldMessages m{B5("LoadBirthCalender DIBCLASS確保失敗"),
                       B5("LoadBirthCalender GetPNGCHUNKtoHIBMP失敗"),
                       B5("LoadBirthCalender GetPNGCHUNKtoHIBMP失敗")};
  if (!HoldPicture(g_run.birth[0], 108, 0, 0, m) || !HoldPicture(g_run.birth[1], 109, 0, 0, m)) {
    g_run.birth[0].reset();
    g_run.birth[1].reset();
    return;
  }
  g_birthCalenderLoaded = 1;
}

// Positions and source edges are all scaled first, so the right and bottom limits are checked in
// screen pixels. An odd sheet number takes the first held picture, an even one the second.
void PutBirhtCalender(int32_t sheetWidth, int32_t sheetHeight, int32_t destX, int32_t destY,
                      int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t sheet) {
  destX = ScaleToScreen(destX);
  destY = ScaleToScreen(destY);
  left = ScaleToScreen(left);
  top = ScaleToScreen(top);
  right = ScaleToScreen(right);
  bottom = ScaleToScreen(bottom);
  if (destX + (right - left) > kScreenW || destY + (bottom - top) > kScreenH) {
    AfxMessageBox(B5("PutCalender Err 畫面以外的非法轉送"));
    return;
  }
  const bool odd = sheet % 2 != 0;
  DIBCLASS* holder = g_run.birth[odd ? 0 : 1].get();
  if (!holder) {
    ReportError("%s", odd ? B5("PutBirhtCalender 空白記憶體") : B5("PutBirhtCalender 空白記憶體2"));
    return;
  }
  const HIBMP* bmp = holder->GetLPHIBMP();
  if (!bmp) {
    ReportError("%s", odd ? B5("PutBirhtCalender GetLPHIBMP失敗") : B5("PutBirhtCalender GetLPHIBMP失敗2"));
    return;
  }
  KeyedPut(BackBuffer(), *bmp, left, top, right, bottom, destX, destY);
  SetDrawnFlag();
}

void FreeBirthCalender() {
  g_run.birth[0].reset();
  g_run.birth[1].reset();
  g_birthCalenderLoaded = 0;
}

// With now at 0 and nothing waiting, the call just stores its arguments. Any other call draws the
// stored request, not its own arguments, and clears the mark.
void QueueBirthCalenderPut(int16_t column, uint16_t y, uint16_t day, uint8_t now) {
  BirthRequest& q = g_run.birthRequest;
  if (now == 0 && !q.pending) {
    q.column = column;
    q.y = y;
    q.day = day;
    // Columns 5, 30 and 55 use sheet 2, the others sheet 1.
    q.sheet = column == 5 || column == 30 || column == 55 ? 2 : 1;
    q.pending = 1;
    return;
  }
  LoadPicKind(static_cast<uint16_t>(q.column), q.y, q.day, q.sheet, 83);
  q.pending = 0;
}
