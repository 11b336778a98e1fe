// The picture under a pop-up menu, saved from the back buffer and put back.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "base/malloc_ptr.h"
#include "base/report.h"
#include "base/run_home.h"
#include "platform/big5.h"
#include "text/text_puts.h"

namespace {

// Non-null pixels mark a saved picture. The edges stay after the pixels are freed, so Stored still
// reports the last area.
struct SavedMenuArea {
  uint16_t left = 0, right = 0, top = 0, bottom = 0;
  MallocPtr<uint8_t> pixels;
};
struct Run {
  SavedMenuArea menuArea;
};
RunHome<Run> g_run{RunLayer::kText};

RECT* Stored(RECT* out) {
  if (out) SetRect(out, g_run.menuArea.left, g_run.menuArea.top, g_run.menuArea.right, g_run.menuArea.bottom);
  return out;
}

uint8_t* BackBuffer() { return ScreenSurface(kSurfBack); }

// Three bytes per pixel, with no padding between the saved rows.
size_t RowBytes() { return static_cast<size_t>(g_run.menuArea.right - g_run.menuArea.left) * 3; }

}  // namespace

// Mode 0 saves the area, mode 1 puts it back and frees it, and mode 2 only frees it. Each way out
// returns the stored rectangle through out, which may be null.
RECT* SLSelectMenu(RECT* out, const RECT* rect, uint32_t mode) {
  SavedMenuArea& a = g_run.menuArea;
  switch (mode) {
    case 0: {
      // While a picture is held, another save ignores the new rect and copies the old area again
      // into the same buffer.
      if (!a.pixels) {
        // Held to the screen: the copies below address the surface by it.
        const RECT r = rect ? *rect : RECT{};
        a.left = static_cast<uint16_t>(std::clamp(r.left, 0, kScreenW));
        a.right = static_cast<uint16_t>(std::clamp(r.right, 0, kScreenW));
        a.top = static_cast<uint16_t>(std::clamp(r.top, 0, kScreenH));
        a.bottom = static_cast<uint16_t>(std::clamp(r.bottom, 0, kScreenH));
        // An empty or reversed rectangle gives 0 bytes, so pixels stays null and the call ends in
        // the calloc report below.
        const size_t bytes = a.right > a.left && a.bottom > a.top
                                 ? RowBytes() * static_cast<size_t>(a.bottom - a.top)
                                 : 0;
        a.pixels.reset(bytes ? static_cast<uint8_t*>(std::calloc(bytes, 1)) : nullptr);
        if (!a.pixels) {
          ReportError("%s", B5("SLSelectMenu calloc失敗"));
          return Stored(out);
        }
      }
      const uint8_t* back = BackBuffer();
      if (!back) {
        ReportError("%s", B5("SLSelectMenu() image取得失敗"));
        return Stored(out);
      }
      // Goes row by row because the saved rows are packed while the surface rows span the screen.
      // Row y lies at RowBytes() * (y - top).
      for (int32_t y = a.top; y < a.bottom; ++y)
        std::memcpy(a.pixels.get() + RowBytes() * (y - a.top), back + PixelOffset(a.left, y), RowBytes());
      return Stored(out);
    }
    case 1: {
      if (!a.pixels) {
        ReportError("%s", B5("SLSelectMenu未記錄就做讀取"));
        return Stored(out);
      }
      uint8_t* back = BackBuffer();
      if (!back) {
        ReportError("%s", B5("SLSelectMenu image取得失敗"));
        return Stored(out);
      }
      for (int32_t y = a.top; y < a.bottom; ++y)
        std::memcpy(back + PixelOffset(a.left, y), a.pixels.get() + RowBytes() * (y - a.top), RowBytes());
      // The picture can be put back once; a second mode 1 without a new save is reported.
      a.pixels.reset();
      return Stored(out);
    }
    case 2:
      a.pixels.reset();
      return Stored(out);
    default:
      ReportErrorUtf8("SLSelectMenu 予期オセиьヲ");
      return Stored(out);
  }
}
