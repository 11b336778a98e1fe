// The generated new-game image parsed into a data area of its own, for
// the tests of what the game reads from it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/work_memory.h"
#include "image_content.h"
#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/random.h"

class Window1Image : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(sampledata::BuildWindow1(image_));
    saved_ = g_dataArea;
    g_dataArea = area_.data();
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    RandomReset();
  }
  void TearDown() override { g_dataArea = saved_; }

  std::string Utf8(uint16_t offset) const { return plat::Big5ToUtf8(AreaText(offset)); }
  bool TextInImage(uint16_t offset) const {
    return offset >= kImageOffset && offset < kImageEnd && DataAreaView().TextEnds(offset, kImageEnd);
  }

  std::vector<uint8_t> image_;
  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  uint8_t* saved_ = nullptr;
};

