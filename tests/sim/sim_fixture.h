// A data area of the tests' own holding the sample new-game image, parsed
// as a new game would be; and recorders for what the simulation announces.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <tuple>
#include <vector>

#include "base/timer.h"
#include "base/work_memory.h"
#include "image_content.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/sinks.h"
#include "sim/stat_engine.h"

namespace simtest {

// Two calls are equal only when all four fields match, the redraw flag included.
struct StatCall {
  uint16_t row, value, style;
  bool redraw;
  bool operator==(const StatCall& o) const {
    return std::tie(row, value, style, redraw) == std::tie(o.row, o.value, o.style, o.redraw);
  }
};

class RecordingStatSink : public StatChangeSink {
 public:
  // Calls are kept in order of arrival, so a test can check their sequence as well as their
  // content.
  void StatChanged(uint16_t row, uint16_t value, uint16_t style, bool redraw) override {
    calls.push_back({row, value, style, redraw});
  }
  std::vector<uint16_t> Rows() const {
    std::vector<uint16_t> r;
    for (auto& c : calls) r.push_back(c.row);
    return r;
  }
  std::vector<StatCall> calls;
};

inline std::vector<uint8_t> SampleImage() {
  std::vector<uint8_t> image;
  // A failed build is recorded without stopping here; the caller gets the vector as the builder
  // left it.
  EXPECT_TRUE(sampledata::BuildWindow1(image));
  return image;
}

class AreaTest : public ::testing::Test {
 protected:
  // The area must be in place before the parse, and seeding follows only a parse that returned 0.
  // If the ASSERT fails, gtest skips the test body but still runs TearDown.
  void SetUp() override {
    saved_ = g_dataArea;
    g_dataArea = area_.data();
    g_tickCount = 0;
    RandomReset();
    SetStatChangeSink(&sink_);
    g_changeNoticesOff = 0;
    g_changeStyle = 0;
    image_ = SampleImage();
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    SeedNewGameStats();
    // Whatever parsing and seeding announced or drew is dropped here, so a test sees its own calls
    // only and starts at the first random value.
    sink_.calls.clear();
    RandomReset();
  }
  void TearDown() override {
    // The sink and the area die with the fixture, and a test's local menu list is already gone, so
    // no global may keep pointing at them.
    SetStatChangeSink(nullptr);
    SetMenuItemList(nullptr);
    g_dataArea = saved_;
  }

  uint16_t Girl() const { return GetPersonRecord(PersonIndex(0)); }
  uint16_t Rows(uint16_t rec) const { return RecWord(rec, kRecStatRows); }
  uint16_t Params(uint16_t rec) const { return RecWord(rec, kRecParamRows); }
  uint16_t Stat(uint16_t rec, uint32_t row, uint32_t word = 1) const {
    return StatWord(Rows(rec), row, word);
  }
  // Both value words of a stat row.
  void SetStat(uint16_t rec, uint32_t row, uint16_t v) {
    SetStatWord(Rows(rec), row, 1, v);
    SetStatWord(Rows(rec), row, 2, v);
  }
  void SetMoney(uint16_t rec, uint16_t v) { SetParamOf(rec, kParamMoney, v); }
  uint16_t Money(uint16_t rec) const { return ParamOf(rec, kParamMoney); }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  // Kept apart from area_, so a test can put the sample back after changing its copy.
  std::vector<uint8_t> image_;
  RecordingStatSink sink_;
  uint8_t* saved_ = nullptr;
};

}  // namespace simtest
