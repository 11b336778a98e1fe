// What one run of the program leaves behind is gone once the run state is
// reset, as for a run in a new process: the sprite union, the bevel area,
// the landscape pair a window's closing redraws, the exit status, the text
// planes into a plane block since freed, the report boxes already shown.
#include <gtest/gtest.h>

#include "app/app_globals.h"
#include "app/reset.h"
#include "base/report.h"
#include "base/surfaces.h"
#include "base/work_memory.h"
#include "gfx/blits.h"
#include "gfx/cross_fades.h"
#include "gfx/planes.h"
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
  PointTextPlanes();
  FreeWorkBlocks();

  ResetAllRunState();
  for (uint8_t* plane : g_textPlanes.plane) EXPECT_EQ(plane, nullptr);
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
