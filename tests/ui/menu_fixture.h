// A screen with a known picture, the frame's input handlers and paint, for
// the menu and window tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/input.h"
#include "app/main_frame.h"
#include "base/mouse_cells.h"
#include "gfx/save_buf.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

class ScreenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    qvtest::NewScreenSurfaces();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    g_putRings = {};
    FreeAllTextGroups();
    LoadBuf(0, 1);
    ClearHeldInput();
    g_waitTicks = 0;
    g_bevelRect = RECT{};
    g_spriteUnion = RECT{};
    MenuTextMode(0xFF);
    // A picture in which every pixel differs from its neighbours.
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        uint8_t* p = Surf(kSurfBack) + PixelOffset(x, y);
        p[0] = static_cast<uint8_t>(x * 7 + y);
        p[1] = static_cast<uint8_t>(y * 3 + x / 5);
        p[2] = static_cast<uint8_t>(x ^ y);
      }
    std::memcpy(Surf(kSurfBackground), Surf(kSurfBack), kSurfaceBytes);
    RECT all{};
    FillRect(Surf(kSurfSprite), &all, 0, 255, 0);
    picture_.assign(Surf(kSurfBack), Surf(kSurfBack) + kSurfaceBytes);
  }
  void TearDown() override {
    LoadBuf(0, 1);
    FreeAllTextGroups();
    ClearHeldInput();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
  }
  uint8_t* Surf(int i) { return g_screen->pixels[i]; }
  void Paint() { frame.OnPaint(plat::Rect{0, 0, 800, 600}); }
  // Pixels of the back buffer that differ from the picture of SetUp.
  int Changed() const {
    int n = 0;
    for (size_t i = 0; i < kSurfaceBytes; i += 3)
      n += std::memcmp(g_screen->pixels[kSurfBack] + i, picture_.data() + i, 3) != 0;
    return n;
  }
  // The pointer at a design position, through the frame's handler.
  void MoveTo(int32_t x, int32_t y) { frame.OnMouseMove((x * 5 + 3) / 4, (y * 5 + 3) / 4); }
  void Press() { frame.OnLButtonDown(0, 0); }
  void Release() { frame.OnLButtonUp(0, 0); }
  void PressRight() { frame.OnRButtonDown(0, 0); }
  void ReleaseRight() { frame.OnRButtonUp(0, 0); }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) OnTimerTick();
  }

  CMainFrame frame;
  std::vector<uint8_t> picture_;
};
