// A screen, empty text groups and a blank slot table for the text tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "base/surfaces.h"
#include "support/headless_env.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"

// Each test starts from a reset headless host and new global surfaces, and the helpers read back
// what the text code left there: slots, dirty rectangle, overlay flags, boxes and pixels. A
// derived TearDown must finish with g_screen before calling this one, which releases, deletes and
// nulls it.
class TextFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    qvtest::NewScreenSurfaces();
    std::memset(g_textSlots, 0, sizeof g_textSlots);
    FreeAllTextGroups();
    RECT zero{};
    // Hands in an empty rectangle through the second argument; Dirty() uses the first to read the
    // current one back.
    AddDirtyRect(nullptr, &zero);
  }
  void TearDown() override {
    FreeAllTextGroups();
    g_screen->Release();
    delete g_screen;
    g_screen = nullptr;
  }
  static TEXTSLOT Slot(TextSlotId id) {
    TEXTSLOT t;
    GetMyText(&t, id);
    return t;
  }
  static RECT Dirty() {
    RECT r;
    AddDirtyRect(&r, nullptr);
    return r;
  }
  static uint32_t Flags() { return *g_screen->overlayFlags; }
  // The UTF-8 texts of the boxes shown so far.
  static std::string Boxes() {
    std::string all;
    for (const auto& b : qvtest::Host().boxes) all += b.text + "\n";
    return all;
  }
  uint8_t* Back() { return g_screen->pixels[kSurfBack]; }
  const uint8_t* Px(int surface, int x, int y) { return g_screen->pixels[surface] + PixelOffset(x, y); }
  // Pixels are stored blue first, hence the reversed comparison.
  bool IsColour(int surface, int x, int y, uint8_t r, uint8_t g, uint8_t b) {
    const uint8_t* p = Px(surface, x, y);
    return p[0] == b && p[1] == g && p[2] == r;
  }
};
