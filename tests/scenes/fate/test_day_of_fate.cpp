// Grading on crafted data images: one per tier boundary and per strongest
// stat, together landing in each of the 30 endings.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

#include "base/work_memory.h"
#include "image_content.h"
#include "scenes/fate/day_of_fate.h"
#include "sim/data_area.h"
#include "support/headless_env.h"

namespace {

struct Girl {
  uint16_t reputation;
  // stamina, strength, intelligence, elegance, grit, charm, morality
  int16_t basic[7];
  uint16_t experience;
  int spells;  // 0..3
};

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
    const sampledata::ImageContent& base = sampledata::Window1Content();
    std::vector<sampledata::PersonSource> persons(base.persons, base.persons + base.personCount);
    sampledata::PersonSource& p = persons[0];
    static const int kRows[7] = {kStamina, kStrength, kIntelligence, kElegance, kGrit, kCharm,
                                 kMorality};
    for (int i = 0; i < 7; ++i) p.stats[kRows[i]] = g.basic[i];
    p.stats[kReputation] = static_cast<int16_t>(g.reputation);
    p.stats[kExperience] = static_cast<int16_t>(g.experience);
    for (int k = 0; k < 3; ++k) p.spells[k] = k < g.spells ? static_cast<int16_t>(48 + k) : -1;
    sampledata::ImageContent content = base;
    content.persons = persons.data();
    std::vector<uint8_t> image;
    ASSERT_TRUE(sampledata::BuildImage(content, image));
    std::fill(area_.begin(), area_.end(), 0);
    std::memcpy(area_.data() + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    SelectPerson(PersonIndex(0));
  }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  uint8_t* saved_ = nullptr;
};

// Basic stats with one of them (0..6 as above) at 90, the rest at 20.
Girl Strongest(uint16_t reputation, int stat, uint16_t experience = 0, int spells = 0) {
  Girl g{reputation, {20, 20, 20, 20, 20, 20, 20}, experience, spells};
  g.basic[stat] = 90;
  return g;
}

TEST_F(Grading, EveryTierBoundaryAndStrongestStatLandsInItsEnding) {
  enum { kSt, kStr, kInt, kEle, kGrit, kCha, kMor };
  struct Case {
    const char* what;
    Girl girl;
    uint16_t tier, ending;
  };
  const Case cases[] = {
      {"reputation 1200", Strongest(1200, kSt), 1, 1},
      {"reputation 1199", Strongest(1199, kSt), 1, 2},
      {"reputation 800", Strongest(800, kInt, 500, 3), 1, 2},
      {"799 stamina", Strongest(799, kSt), 2, 3},
      {"400 strength", Strongest(400, kStr), 2, 4},
      {"400 intelligence", Strongest(400, kInt), 2, 5},
      {"400 intelligence and magic", Strongest(400, kInt, 180, 3), 2, 6},
      {"400 elegance", Strongest(400, kEle), 2, 7},
      {"400 charm", Strongest(400, kCha), 2, 8},
      {"400 morality", Strongest(400, kMor), 2, 9},
      {"399 stamina", Strongest(399, kSt), 3, 10},
      {"100 strength", Strongest(100, kStr), 3, 11},
      {"100 intelligence, two spells", Strongest(100, kInt, 500, 2), 3, 12},
      {"100 intelligence and magic", Strongest(100, kInt, 500, 3), 3, 13},
      {"100 elegance", Strongest(100, kEle), 3, 14},
      {"100 charm", Strongest(100, kCha), 3, 15},
      {"100 all equal", Girl{100, {30, 30, 30, 30, 30, 30, 30}, 0, 0}, 3, 16},
      {"99 stamina", Strongest(99, kSt), 4, 17},
      {"50 strength", Strongest(50, kStr), 4, 18},
      {"50 intelligence", Strongest(50, kInt), 4, 19},
      {"50 intelligence, half experience just enough", Strongest(50, kInt, 181, 3), 4, 20},
      {"50 elegance", Strongest(50, kEle), 4, 21},
      {"50 grit highest, then charm", Girl{50, {20, 20, 20, 20, 99, 60, 20}, 0, 0}, 4, 22},
      {"50 morality", Strongest(50, kMor), 4, 23},
      {"49 stamina", Strongest(49, kSt), 5, 24},
      {"0 strength", Strongest(0, kStr), 5, 25},
      {"49 intelligence, half experience below", Strongest(49, kInt, 179, 3), 5, 26},
      {"49 intelligence and magic", Strongest(49, kInt, 200, 3), 5, 27},
      {"49 elegance", Strongest(49, kEle), 5, 28},
      {"49 charm", Strongest(49, kCha), 5, 29},
      {"49 morality", Strongest(49, kMor), 5, 30},
  };
  std::set<uint16_t> endings;
  for (const Case& c : cases) {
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
  Load(Strongest(49, 2, 200, 3));
  uint16_t ending = 0;
  EXPECT_EQ(GradeEnding(g_daughter, &ending), 5);
  EXPECT_EQ(ending, 27);
  EXPECT_EQ(CheckEndingCondition(), 1u);
}

}  // namespace
