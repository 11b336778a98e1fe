// What one run of the program leaves behind is gone once the run state is
// reset, as for a run in a new process: the sprite union, the bevel area,
// the landscape pair a window's closing redraws, the exit status, the plane
// sets into a plane block since freed, the saved areas, the text rings and
// modes, the contest's votes, the report boxes already shown, the names,
// the lessons' and the job's work, the hover and the card; and what a
// game left in the model: a battle's experience not yet counted, the last
// illness chance, the ranking, the lesson levels, the calendar, the people
// chosen, the engine's working copies, the random position.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "app/app_globals.h"
#include "app/reset.h"
#include "base/data_files.h"
#include "base/report.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/cels.h"
#include "gfx/planes.h"
#include "gfx/save_buf.h"
#include "scenes/festival/contest_votes.h"
#include "scenes/lessons_jobs/job_work.h"
#include "scenes/lessons_jobs/lesson_work.h"
#include "scenes/start/title.h"
#include "scenes/status/save_load.h"
#include "sound/sound.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"
#include "image_content.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/figure.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sim/traits.h"
#include "support/headless_env.h"
#include "ui/ending_text.h"
#include "ui/main_screen.h"
#include "ui/name_entry.h"
#include "ui/status_cards.h"

namespace {

TEST(RunStateReset, WhatARunLeftIsGoneForTheNext) {
  qvtest::ResetHeadless();
  qvtest::NewScreenSurfaces();
  GrowSpriteUnion({100, 175, 128, 191});
  SetRect(&g_bevelRect, 10, 10, 40, 40);
  LandScapeMix(203, 205, 254, 0);  // the main screen's landscape pair
  g_exitStatus = 1;
  ReportError("%s", "LoadBuf DIBCLASS");  // a report the next run shows again
  qvtest::Host().boxes.clear();
  ASSERT_TRUE(AllocWorkBlocks());
  ResetPlaneSets();
  SelectFullPlanes();
  PointTextPlanes();
  g_celListStart = g_celCursor = g_planeBase[0];
  FreeWorkBlocks();
  SaveBuf(0, 0, 80, 40, 3);
  ASSERT_NE(g_saveBufSlots[3].pixels, nullptr);
  MenuTextMode(2);
  SetMyText(0xFFFFFF, 0x100000, 10, 20, 1);
  g_putRings.stat = 5;
  g_itemPageLayoutMode = 2;
  g_staffRollMode = 1;
  g_contestPhase = 3;
  g_contestVotes[3][2] = 900;
  std::memcpy(g_girlName, "Mina", 4);
  g_girlNameLength = 4;
  g_mainCommand = g_litRegion = kCmdMonth;
  g_mainCommandAction = kHoverPress;
  g_cardIndex = 3;
  g_endingTier = 2;
  g_martialLesson.level = 2;
  g_mannersLesson.unpaid = 2;
  g_job.mistakes = 4;
  g_gameLoaded = 1;
  g_yushoChr = 7;

  ResetAllRunState();
  const struct {
    const char* name;
    const PlaneSet& set;
  } sets[] = {{"draw", g_drawPlanes},   {"copy source", g_copySrcPlanes}, {"copy destination", g_copyDstPlanes},
              {"mesh", g_meshPlanes},   {"active", g_activePlanes},       {"text", g_textPlanes}};
  for (const auto& s : sets)
    for (uint8_t* plane : s.set.plane) EXPECT_EQ(plane, nullptr) << s.name;
  EXPECT_EQ(g_copySrcPlane, nullptr);
  EXPECT_EQ(g_copyDstPlane, nullptr);
  EXPECT_EQ(g_celListStart, nullptr);
  EXPECT_EQ(g_celCursor, nullptr);
  for (const SaveBufSlot& slot : g_saveBufSlots) EXPECT_EQ(slot.pixels, nullptr);
  EXPECT_EQ(MenuTextMode(240), 0xFF) << "no item lit";
  TEXTSLOT first{};
  GetMyText(&first, 1);
  EXPECT_EQ(first.x, 0);
  EXPECT_EQ(first.faceR, 0);
  EXPECT_EQ(g_putRings.stat, 0);
  EXPECT_EQ(g_itemPageLayoutMode, 0);
  EXPECT_EQ(g_staffRollMode, 0);
  EXPECT_EQ(g_contestPhase, 0);
  EXPECT_EQ(g_contestVotes[3][2], 0);
  EXPECT_STREQ(g_girlName, "");
  EXPECT_EQ(g_girlNameLength, 0);
  EXPECT_EQ(g_mainCommand, kCmdNone);
  EXPECT_EQ(g_litRegion, kCmdNone);
  EXPECT_EQ(g_mainCommandAction, kHoverNone);
  EXPECT_EQ(g_cardIndex, 0);
  EXPECT_EQ(g_endingTier, 0);
  EXPECT_EQ(g_martialLesson.level, 0);
  EXPECT_EQ(g_mannersLesson.unpaid, 0) << "a reminder owed by the last game";
  EXPECT_EQ(g_job.mistakes, 0);
  EXPECT_EQ(g_gameLoaded, 0);
  EXPECT_EQ(g_yushoChr, 0);
  EXPECT_TRUE(IsRectZero(g_spriteUnion));
  EXPECT_TRUE(IsRectZero(g_bevelRect));
  EXPECT_EQ(g_exitStatus, 0);
  // With no pair the redraw draws nothing and looks for no picture, on
  // whatever day the next run's calendar shows.
  g_calendar.day = 12;
  EXPECT_FALSE(LandScapeMix(0, 0, 255, 1));
  EXPECT_TRUE(qvtest::Host().boxes.empty());
  ReportError("%s", "LoadBuf DIBCLASS");
  ASSERT_EQ(qvtest::Host().boxes.size(), 1u);
  EXPECT_EQ(qvtest::Host().boxes[0].text, "LoadBuf DIBCLASS");

  g_screen->Release();
  delete g_screen;
  g_screen = nullptr;
}

// A run that stopped on the blood-type or birthday page starts the next
// new game on that page's first step: skipped set-up leaves a page at once
// only from a step past its first.
TEST(RunStateReset, TheNewGamePagesStartAgainAtTheirFirstStep) {
  qvtest::ResetHeadless();
  qvtest::NewScreenSurfaces();
  const auto leftOnThePages = [] {
    g_skipSetup = 1;
    EXPECT_EQ(BloodTypeStep(), 0u);
    EXPECT_EQ(BirthdayStep(), 0u);
  };
  leftOnThePages();
  ResetAllRunState();
  leftOnThePages();
  ResetAllRunState();
  g_screen->Release();
  delete g_screen;
  g_screen = nullptr;
}

// A game cut short frees nothing itself: the reset lets its work memory go,
// with the cel data that pointed into it, and the next run's blocks start
// as a new process's do, all zero.
TEST(RunStateReset, AGameCutShortLeavesNoWorkMemoryBehind) {
  qvtest::ResetHeadless();
  ASSERT_TRUE(AllocWorkBlocks());
  RelocateWorkRegions();
  std::memset(g_dataArea, 0x5A, 64);
  g_celData = g_dataArea;
  g_celDataSize = 64;

  ResetAllRunState();
  EXPECT_EQ(g_workMem, nullptr);
  EXPECT_EQ(g_planeBlock, nullptr);
  EXPECT_EQ(g_dataArea, nullptr);
  EXPECT_EQ(g_celData, nullptr);
  EXPECT_EQ(g_celDataSize, 0u);
  ASSERT_TRUE(AllocWorkBlocks());
  RelocateWorkRegions();
  EXPECT_EQ(std::vector<uint8_t>(g_dataArea, g_dataArea + 64), std::vector<uint8_t>(64, 0));
  FreeWorkBlocks();
}

// The sample image as a new game's data, in an area of the test's own.
class RunStateResetModel : public ::testing::Test {
 protected:
  void SetUp() override {
    qvtest::ResetHeadless();
    saved_ = g_dataArea;
    ASSERT_TRUE(sampledata::BuildWindow1(image_));
    NewGame();
  }
  void TearDown() override {
    g_dataArea = saved_;
    ResetAllRunState();
  }
  void NewGame() {
    g_dataArea = area_.data();  // a reset lets the area go with the work memory
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    SetEventMemory();
    ASSERT_EQ(ParseDataArea(), 0u);
    SeedNewGameStats();
  }

  std::vector<uint8_t> area_ = std::vector<uint8_t>(kDataAreaSize);
  std::vector<uint8_t> image_;
  uint8_t* saved_ = nullptr;
};

TEST_F(RunStateResetModel, WhatAGameLeftInTheModelIsGoneForTheNext) {
  const uint16_t her = GetPersonRecord(PersonIndex(0));
  AddExperience(her, 40, nullptr, nullptr);  // a won battle's tally, counted at the trip's end
  SetStatWord(RecWord(her, kRecStatRows), kFatigue, 1, 200);
  LoadWorkStats(RecWord(her, kRecStatRows));
  uint16_t kind = 0;
  MonthlyConditionCheck(her, &kind);
  ASSERT_NE(g_illnessChance, 0);
  const uint16_t scores[10] = {5, 9, 1, 7, 3, 8, 2, 6, 4, 10};
  RankTen(scores);
  GetStrongestTrait(her, 1);
  SetChangeNoticesOff(1);
  g_changeStyle = 1;
  g_changeList[0] = kFatigue;
  g_lastMartialLevel = 2;
  g_lastStudyLevel = 3;
  ListItemCategory(0);
  ASSERT_NE(g_candCount, 0);
  SelectOpponent(PersonIndex(51));
  g_calendar.day = 12;
  g_figureStage = 5;
  g_figureExpression = 2;
  RandomReseed(50);
  RandomNext();

  ResetAllRunState();
  EXPECT_EQ(g_pendingExperience, 0);
  EXPECT_EQ(g_illnessChance, 0);
  const std::vector<uint16_t> noRanking(10, 0);
  EXPECT_EQ(std::vector<uint16_t>(g_rankScores, g_rankScores + 10), noRanking);
  EXPECT_EQ(std::vector<uint16_t>(g_rankIndex, g_rankIndex + 10), noRanking);
  EXPECT_EQ(g_gritSkip, 0);
  EXPECT_EQ(g_changeNoticesOff, 0);
  EXPECT_EQ(g_changeStyle, 0);
  for (uint16_t entry : g_changeList) EXPECT_EQ(entry, kNoChange);
  EXPECT_EQ(g_enginePerson, 0);
  EXPECT_EQ(g_workStats[kFatigue][1], 0);
  EXPECT_EQ(g_lastMartialLevel, 0xFFFF);
  EXPECT_EQ(g_lastStudyLevel, 0xFFFF);
  EXPECT_EQ(g_listDesc, nullptr);
  EXPECT_EQ(g_candCount, 0);
  EXPECT_EQ(g_candRow[0], 0);
  EXPECT_EQ(g_opponent, 0);
  EXPECT_EQ(g_daughter, 0);
  EXPECT_EQ(g_personCount, 0);
  EXPECT_EQ(g_calendar.day, 0);
  EXPECT_EQ(g_figureStage, 1);
  EXPECT_EQ(g_figureExpression, 1);
  EXPECT_EQ(RandomNext(), 7u) << "the first draw of a new process";

  // The next game's first trip counts only its own battles.
  NewGame();
  const uint16_t experience = StatOf(her, kExperience);
  uint16_t before = 0, after = 0;
  AddExperience(her, 0, &before, &after);
  EXPECT_EQ(after, experience);
  EXPECT_EQ(StatOf(her, kExperience), experience);
}

}  // namespace
