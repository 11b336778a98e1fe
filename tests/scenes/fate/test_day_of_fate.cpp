// Grading on crafted data images: one per tier boundary and per strongest
// stat, together landing in each of the 30 endings.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "base/work_memory.h"
#include "scenes/fate/day_of_fate.h"
#include "sim/data_area.h"
#include "support/ending_cases.h"
#include "support/headless_env.h"

namespace {

using endingcases::Case;
using endingcases::Girl;
using endingcases::Strongest;

class Grading : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    saved_ = g_dataArea;
    g_dataArea = area_.data();
  }
  void TearDown() override { g_dataArea = saved_; }

  // Lays out the sample image with the daughter's record replaced.
  void Load(const Girl& g) {
    std::vector<uint8_t> image;
    ASSERT_TRUE(endingcases::BuildGirlImage(g, image));
    std::fill(area_.begin(), area_.end(), 0);
    std::memcpy(area_.data() + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    SelectPerson(PersonIndex(0));
  }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  uint8_t* saved_ = nullptr;
};

TEST_F(Grading, EveryTierBoundaryAndStrongestStatLandsInItsEnding) {
  std::set<uint16_t> endings;
  for (const Case& c : endingcases::kCases) {
    Load(c.girl);
    g_endingTier = g_endingIndex = 0;
    GradeDaughter();
    EXPECT_EQ(g_endingTier, c.tier) << c.what;
    EXPECT_EQ(g_endingIndex, c.ending) << c.what;
    endings.insert(c.ending);
  }
  EXPECT_EQ(endings.size(), 30u);
}

// The magic condition reads the person GradeEnding made current, and the
// trait search leaves that person in place.
TEST_F(Grading, TheConditionIsTheCurrentPersonsAndSurvivesTheTraitSearch) {
  Load(Strongest(49, endingcases::kInt, 200, 3));
  uint16_t ending = 0;
  EXPECT_EQ(GradeEnding(g_daughter, &ending), 5);
  EXPECT_EQ(ending, 27);
  EXPECT_EQ(CheckEndingCondition(), 1u);
}

}  // namespace
