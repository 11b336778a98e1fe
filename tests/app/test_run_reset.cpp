// What one run of the program leaves behind is gone once the run state is
// reset, as for a run in a new process: the sprite union, the bevel area,
// the landscape pair a window's closing redraws, the exit status, the plane
// sets into a plane block since freed, the saved areas, the text rings and
// modes, the contest's votes, the report boxes already shown.
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/reset.h"
#include "base/report.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/cels.h"
#include "gfx/planes.h"
#include "gfx/save_buf.h"
#include "scenes/festival/contest_votes.h"
#include "text/text_groups.h"
#include "text/text_puts.h"
#include "text/text_slots.h"
#include "sim/calendar.h"
#include "support/headless_env.h"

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

}  // namespace
