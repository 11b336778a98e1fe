// Work memory and planes for the planar tests, with every register of the
// plane model, the cel engine and the blits at its start value.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/data_files.h"
#include "base/pump.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "gfx/cels.h"
#include "gfx/planar_blits.h"
#include "gfx/planes.h"
#include "support/headless_env.h"

namespace qvtest {

class PlanarFixture : public ::testing::Test {
 public:
  void SetUp() override {
    ResetHeadless();
    ASSERT_TRUE(AllocWorkBlocks());
    ResetPlaneSets();
    RelocateWorkRegions();
    PointTextPlanes();
    SelectCelBank(0);  // no list pointer of an earlier work memory survives
    SetCelMaskMode(0);
    SetCelPutMode(0);
    SetCelDrawMode(0);
    SetPlaneStride(80);
    g_planeSkipMask = 0;
    g_orPlaneSelect = g_andPlaneSelect = 15;
    g_planeColour = 0;
    g_quitReceived = false;
  }
  void TearDown() override {
    g_quitReceived = false;
    ClearWaitTicks();
    FreeWorkBlocks();
  }
  // Byte (column, row) of visible plane p.
  static uint8_t& V(int p, int column, int row) { return g_planeVisible[p][row * 80 + column]; }
  // Appends a record at the end of the current list and a new end mark.
  static void AddRecord(uint16_t kind, uint16_t x, uint16_t y, uint16_t w, uint16_t h,
                        const std::vector<uint8_t>& payload) {
    uint8_t* at = nullptr;
    FindCel(-1, &at, nullptr);
    const uint16_t words[6] = {kind, x, y, w, h, static_cast<uint16_t>(payload.size())};
    for (int i = 0; i < 6; ++i) {
      at[2 * i] = static_cast<uint8_t>(words[i]);
      at[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
    }
    std::memcpy(at + 12, payload.data(), payload.size());
    at[12 + payload.size()] = at[13 + payload.size()] = 0;
  }
};

}  // namespace qvtest
