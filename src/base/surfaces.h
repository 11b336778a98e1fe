// The four 800 x 600 24-bit screen surfaces, the drawing primitives and the
// dirty rectangle. Pixels are blue, green, red; rows of 2400 bytes, bottom-up:
// pixel (x, y) lies at ((599 - y) * 800 + x) * 3.
#pragma once

#include <cstddef>
#include <cstdint>

#include "base/rect.h"

constexpr int kScreenW = 800;
constexpr int kScreenH = 600;
constexpr size_t kRowBytes = 2400;
constexpr size_t kSurfaceBytes = 1440000;
constexpr size_t kSurface0Bytes = 307200;

inline size_t PixelOffset(int x, int y) {
  return (static_cast<size_t>(599 - y) * 800 + static_cast<size_t>(x)) * 3;
}

enum : int { kSurfPlanar = 0, kSurfBack = 1, kSurfBackground = 2, kSurfSprite = 3, kSurfBackup = 4 };

// How many times a surface's address was set or taken. Every draw takes
// it from the surfaces, so while the count stands still no surface changed.
extern uint64_t g_surfaceTakes;

// A surface's address; taking it counts.
class SurfacePtr {
 public:
  SurfacePtr& operator=(uint8_t* p) {
    ++g_surfaceTakes;
    p_ = p;
    return *this;
  }
  operator uint8_t*() const {
    ++g_surfaceTakes;
    return p_;
  }
  // The address without counting: only to read, or to draw in a paint
  // that notes the count after it.
  uint8_t* Peek() const { return p_; }

 private:
  uint8_t* p_ = nullptr;
};

class CScreenSurfaces {
 public:
  CScreenSurfaces();
  ~CScreenSurfaces();
  void Release();
  void Clear();       // all black, then a full repaint request
  void Invalidate();  // the full repaint request alone

  SurfacePtr pixels[5];  // [0] 640 x 480 8-bit; [1] back; [2] background; [3] sprites; [4] backup
  uint8_t* drawnFlag = nullptr;
  uint32_t* overlayFlags = nullptr;
  uint32_t* spare = nullptr;
};

extern CScreenSurfaces* g_screen;
// A surface of g_screen, or null while there is none.
inline uint8_t* ScreenSurface(int index) { return g_screen ? static_cast<uint8_t*>(g_screen->pixels[index]) : nullptr; }

struct DirtyRect {
  int32_t left, top, right, bottom;
  uint8_t set;
};
extern DirtyRect& g_dirtyRect;
extern RECT& g_bevelRect;
extern RECT& g_spriteUnion;
extern uint8_t& g_fullRefresh;
extern uint8_t& g_blinkPhase;

// Fills; an all-zero RECT means the whole screen. Adds the rectangle to the
// dirty rectangle (also when it is inverted and fills nothing).
void FillRect(uint8_t* surface, const RECT* r, uint8_t red, uint8_t green, uint8_t blue);
void FillRectScaled(uint8_t* surface, const RECT* designRect, uint8_t red, uint8_t green, uint8_t blue);
void DrawHLine1(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b);
void DrawHLine2(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b);
void DrawHLine3(int32_t x0, int32_t x1, int32_t y, uint8_t r, uint8_t g, uint8_t b);
void DrawVLine1(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b);
void DrawVLine2(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b);
void DrawVLine3(int32_t y0, int32_t y1, int32_t x, uint8_t r, uint8_t g, uint8_t b);
void DrawGauge(uint8_t* surface, const RECT* designRect, uint16_t splitX, int style);
void DrawBlinkBox(uint8_t* surface, const RECT* designRect);
void CopyScreenRect(uint8_t* dst, const uint8_t* src, const RECT* designRect);
void CopyScreenRectXY(uint8_t* dst, const uint8_t* src, int32_t left, int32_t top,
                      int32_t right, int32_t bottom);
void RestoreBevelArea(int on);
void CompositeSpriteLayer(int on);
uint8_t* GetFullRefreshFlag();
RECT* CellRectToPixels(RECT* cells);

void ScaleRect(RECT* r);
int32_t ScaleToScreen(int32_t v);
uint16_t ScaleToScreenU16(uint16_t v);
int32_t ScaleToDesign(int32_t v);

// Unites rect into the dirty rectangle (see the comment in surfaces.cpp for
// the all-zero and null cases) and copies it to out.
RECT* AddDirtyRect(RECT* out, const RECT* rect);
// The end-of-frame repaint request of exactly that rectangle.
void InvalidateMainRect(const RECT& r);

// The planar model's change hook: nothing planar reaches the surfaces.
inline void NotifyPlaneChange(int32_t, int32_t, int32_t, int32_t, int32_t) {}
