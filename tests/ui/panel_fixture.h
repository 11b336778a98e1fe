// The sample new-game data area with the daughter selected, a screen, the
// frame's text groups and fresh slots: what the character panels draw on.
#pragma once

#include <cstring>
#include <vector>

#include "app/frame.h"
#include "base/work_memory.h"
#include "sampledata.h"
#include "image_content.h"
#include "sim/data_area.h"
#include "ui/ui_fixture.h"

class PanelFixture : public TextFixture {
 protected:
  void SetUp() override {
    TextFixture::SetUp();
    g_putRings = {};
    AllocFrameTextGroups();
    saved_ = g_dataArea;
    g_dataArea = area_.data();
    std::vector<uint8_t> image;
    ASSERT_TRUE(sampledata::BuildWindow1(image));
    std::memcpy(area_.data() + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
  }
  void TearDown() override {
    g_dataArea = saved_;
    TextFixture::TearDown();
  }
  uint16_t Girl() const { return GetPersonRecord(PersonIndex(0)); }
  // Pixels of row y (screen) in [x0, x1) of colour (r, g, b) on the back buffer.
  int Run(int y, int x0, int x1, uint8_t r, uint8_t g, uint8_t b) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += IsColour(kSurfBack, x, y, r, g, b);
    return n;
  }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  uint8_t* saved_ = nullptr;
};
