// Picture kinds: which pictures each recipe draws, from where, to where.
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/kind_recorder.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "gfx/resident_sets.h"
#include "gfx/picture_fixture.h"
#include "sim/calendar.h"

namespace {

using Calls = std::vector<std::string>;
using qvtest::BoxTexts;

// Run comes from the base fixture. It returns the drawing calls of one recipe as text, so
// comparing whole lists checks the pictures, their coordinates and their order at once.
class PicKindTest : public qvtest::KindFixture {};

// Every kind 5 row ends with this call, even month 13, for which no landscape is drawn.
const char* const kFrame = "DirectPng2(112, 0, 0, layer 0)";

// month and day go into g_calendar, eventMode and calendarMonth into their own globals, and c is
// passed to the recipe as an argument.
struct DateCase {
  uint32_t kind;
  uint16_t month, day;
  uint16_t eventMode, calendarMonth, c;
  Calls calls;
};

// In the changing months two pictures are mixed and the day is the third number: June 9 gives
// LandScapeMix(203, 204, 9, 2). On settled days the same picture is named twice with 254. December
// 24 is the odd one: kind 5 keeps 254, kind 10 expects 30.
TEST_F(PicKindTest, LandscapeByMonthAndDay) {
  const DateCase cases[] = {
      {5, 1, 15, 0, 0, 0, {"DirectPng2(208, 18, 91, layer 0)", "LandScapeMix(208, 208, 254, 0)", kFrame}},
      {5, 3, 10, 0, 0, 0, {"LandScapeMix(208, 203, 10, 0)", kFrame}},
      {5, 5, 2, 0, 0, 0, {"DirectPng2(203, 18, 91, layer 0)", "LandScapeMix(203, 203, 254, 0)", kFrame}},
      {5, 9, 30, 0, 0, 0, {"LandScapeMix(204, 205, 30, 0)", kFrame}},
      {5, 10, 1, 0, 0, 0, {"DirectPng2(206, 18, 91, layer 0)", "LandScapeMix(206, 206, 254, 0)", kFrame}},
      {5, 12, 23, 0, 0, 0, {"DirectPng2(207, 18, 91, layer 0)", "LandScapeMix(207, 207, 254, 0)", kFrame}},
      {5, 12, 24, 0, 0, 0, {"DirectPng2(208, 18, 91, layer 0)", "LandScapeMix(208, 208, 254, 0)", kFrame}},
      {5, 12, 25, 0, 0, 0, {"DirectPng2(208, 18, 91, layer 0)", "LandScapeMix(208, 208, 254, 0)", kFrame}},
      {5, 13, 1, 0, 0, 0, {kFrame}},
      // Kind 10: the day panel, then the event fade, then the landscape.
      {10, 12, 23, 0, 0, 23, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(207, 207, 254, 2)"}},
      {10, 12, 24, 0, 0, 24, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(208, 208, 30, 2)"}},
      {10, 12, 25, 0, 0, 25, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(208, 208, 254, 2)"}},
      // The event fade follows c, the landscape the calendar's own day.
      {10, 3, 5, 1, 3, 7,
       {"DirectPng2(10, 90, 91, layer 0)", "IventSeaMix(42, 37, 7)", "LandScapeMix(208, 203, 5, 2)"}},
      {10, 6, 9, 2, 6, 9,
       {"DirectPng2(10, 90, 91, layer 0)", "IventSeaMix(43, 44, 9)", "LandScapeMix(203, 204, 9, 2)"}},
      {10, 12, 24, 2, 12, 24,
       {"DirectPng2(10, 90, 91, layer 0)", "DirectPng(48, 24, 271)", "LandScapeMix(208, 208, 30, 2)"}},
      {10, 12, 23, 1, 12, 23, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(207, 207, 254, 2)"}},
      {10, 4, 1, 3, 4, 1, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(203, 203, 254, 1)"}},
      {10, 8, 1, 4, 8, 1, {"DirectPng2(10, 90, 91, layer 0)", "LandScapeMix(204, 204, 254, 1)"}},
  };
  // The rows share these globals, so each pass sets every input again and no row depends on the
  // one before it.
  for (const DateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on " << c.month << "/" << c.day
                                    << " mode " << c.eventMode);
    g_calendar.month = c.month;
    g_calendar.day = c.day;
    g_eventPicMode = c.eventMode;
    g_calendarMonth = c.calendarMonth;
    // A nonzero start makes kind 5's write of 0 visible; with 0 here the check below would pass
    // without any write.
    g_girlStage = 5;
    EXPECT_EQ(Run(c.kind, 9, 32, c.c), c.calls);
    if (c.kind == 5) {
      EXPECT_EQ(g_girlStage, 0);
    } else {
      // The March row has day 5 but c 7, which proves that the stored day is the argument and not
      // g_calendar.day.
      EXPECT_EQ(g_calendarDay, c.c);
    }
  }
}

// Only c 9 and c 10 look at the month here. The rows for 1 and 8 fit 28 + c (28 + 8 = 36), and 0
// and 12 share picture 50.
TEST_F(PicKindTest, EventPicturesFollowTheSeason) {
  struct Case {
    uint16_t c, month, day;
    Calls calls;
    // c 9 leaves 1 and c 10 leaves 2, values that the kind 10 rows above take as eventMode. Month
    // 13 draws nothing, yet the mode is still set.
    uint16_t mode;  // g_eventPicMode after
  };
  const Case cases[] = {
      {1, 5, 1, {"DirectPng(29, 24, 271)"}, 0},
      {8, 5, 1, {"DirectPng(36, 24, 271)"}, 0},
      {9, 2, 1, {"DirectPng(42, 24, 271)"}, 1},
      {9, 3, 12, {"IventSeaMix(42, 37, 12)"}, 1},
      {9, 7, 1, {"DirectPng(38, 24, 271)"}, 1},
      {9, 10, 1, {"DirectPng(40, 24, 271)"}, 1},
      {9, 12, 23, {"DirectPng(41, 24, 271)"}, 1},
      {9, 12, 24, {"DirectPng(42, 24, 271)"}, 1},
      {9, 13, 1, {}, 1},
      {10, 11, 4, {"IventSeaMix(46, 47, 4)"}, 2},
      {10, 12, 31, {"DirectPng(48, 24, 271)"}, 2},
      {11, 1, 1, {"DirectPng(49, 24, 271)"}, 0},
      {0, 1, 1, {"DirectPng(50, 24, 271)"}, 0},
      {12, 1, 1, {"DirectPng(50, 24, 271)"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "c " << c.c << " in month " << c.month << " day " << c.day);
    // The row for c 11 follows rows that end with mode 2, so without this reset a leftover 2 could
    // be mistaken for its result.
    g_eventPicMode = 0;
    g_calendarMonth = c.month;
    g_calendarDay = c.day;
    // Cell (3, 231) becomes design position (24, 271): 8 * 3 across and 231 + 40 down.
    EXPECT_EQ(Run(36, 3, 231, c.c), c.calls);
    EXPECT_EQ(g_eventPicMode, c.mode);
  }
}

// The numbering has a gap: 1, 2 and 5 map to 55 to 57, while 6 to 9 map to 51 to 54.
TEST_F(PicKindTest, OtherEventsByNumber) {
  const std::pair<uint16_t, int> known[] = {{1, 55}, {2, 56}, {5, 57}, {6, 51},
                                            {7, 52}, {8, 53}, {9, 54}};
  for (const auto& [c, n] : known) {
    EXPECT_EQ(Run(37, 3, 231, c), Calls{"DirectPng(" + std::to_string(n) + ", 24, 271)"}) << c;
  }
  EXPECT_TRUE(BoxTexts().empty());
  // 0 and 10 lie just outside the known numbers, 3 and 4 in the gap between them.
  for (uint16_t c : {0, 3, 4, 10}) {
    SCOPED_TRACE(c);
    // The whole list of box texts is compared below, so a message from the previous number must
    // not remain.
    qvtest::ResetHeadless();
    EXPECT_TRUE(Run(37, 3, 231, c).empty());
    EXPECT_EQ(BoxTexts(), Calls{"OAD_OTHER_IVENT 謎的事件編號"});
  }
}

// The source sheet has 19 icons of 40 pixels to a row, counted from 1. Icon 19 starts at x 18 * 40
// = 720 in the first row; icon 20 wraps to x 0, y 40.
TEST_F(PicKindTest, ItemIconsSnapToTheGrid) {
  struct Case {
    uint16_t a, b, c;
    const char* call;
  };
  const Case cases[] = {
      // Cell (2, 88): screen (20, 160) snaps to (18, 175).
      {2, 88, 1, "DirectPngS2(115, 18, 175, src 0 0 40 40)"},
      {2, 88, 19, "DirectPngS2(115, 18, 175, src 720 0 760 40)"},
      {8, 152, 20, "DirectPngS2(115, 80, 270, src 0 40 40 80)"},
      {7, 152, 38, "DirectPngS2(115, 70, 240, src 720 40 760 80)"},  // x 70 keeps row 240
      {18, 216, 3, "DirectPngS2(115, 188, 365, src 80 0 120 40)"},
      {34, 280, 4, "DirectPngS2(115, 358, 460, src 120 0 160 40)"},
      {3, 100, 5, "DirectPngS2(115, 30, 175, src 160 0 200 40)"},  // off the grid: unmoved
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    EXPECT_EQ(Run(32, c.a, c.b, c.c), Calls{c.call});
  }
}

// The rows fit a base chosen by a, plus b: 10 for a of 1 or 2, 14 for 3, 18 for 6, and 22 for 0, 7
// and 9. So (3, 2) gives 14 + 2 = 16. Row (8, 7) stops at 26, the same picture as (7, 4), instead
// of reaching 29.
TEST_F(PicKindTest, VacationPictureFormula) {
  struct Case {
    uint16_t a, b;
    int picture;
  };
  const Case cases[] = {{1, 1, 11}, {2, 3, 13}, {3, 2, 16}, {6, 1, 19},
                        {8, 7, 26}, {7, 4, 26}, {0, 1, 23}, {9, 2, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
    const Calls expected = {"DirectPng(0, 0, 0)", "DirectPngS2(" + std::to_string(c.picture) +
                                                      ", 21, 50, src 20 0 780 500)"};
    EXPECT_EQ(Run(51, c.a, c.b), expected);
  }
}

// A row expects either calls or a message. A null message means that no box may open.
struct RangeCase {
  uint32_t kind;
  // Kind 63 takes its picture number from a, the other kinds here from c. For kind 76, d selects
  // the part of the screen: 1 and 2 give the lower left and lower right quarters, 7 the upper
  // left.
  uint16_t a, c, d;
  Calls calls;
  const char* message;
};

// Both ends of a range are tried where they matter. Kind 62 accepts 2 to 24 and draws 129 + c, so
// 2 gives 131 and 24 gives 153; number 1 is refused like 25.
TEST_F(PicKindTest, NumberedPicturesRefuseOutOfRange) {
  const RangeCase cases[] = {
      {62, 0, 1, 0, {}, "OAD_BUTOH_TOHSHI 畫像指定數超過"},
      {62, 0, 25, 0, {}, "OAD_BUTOH_TOHSHI 畫像指定數超過"},
      {62, 0, 2, 0, {"EDirectBattleEnemy(131, 0)"}, nullptr},
      {62, 0, 24, 0, {"EDirectBattleEnemy(153, 0)"}, nullptr},
      {63, 0, 0, 0, {}, "OAD_BUGEI_SHIHAN 畫像指定數超過"},
      {63, 4, 0, 0, {}, "OAD_BUGEI_SHIHAN 畫像指定數超過"},
      {63, 3, 0, 0, {"EDirectBattleEnemy(307, 2)"}, nullptr},
      {96, 0, 0, 0, {}, "OAD_MUSHA_ENEMY 指定1～10以外"},
      {96, 0, 11, 0, {}, "OAD_MUSHA_ENEMY 指定1～10以外"},
      {96, 0, 1, 0, {"EDirectBattleEnemy(154, 1)"}, nullptr},
      {69, 0, 0, 0, {}, "OAD_MISS_FACE 畫像指定數超過"},
      {69, 0, 26, 0, {}, "OAD_MISS_FACE 畫像指定數超過"},
      {69, 4, 25, 0, {"DirectPng(189, 32, 50)"}, nullptr},
      {76, 0, 0, 0, {}, "OAD_ENDING_PIC 畫像數指定超過"},
      {76, 0, 31, 2, {}, "OAD_ENDING_PIC 畫像數指定超過"},
      {76, 0, 30, 2, {"EndPicAll(105, 400 225 800 450, 1)"}, nullptr},
      {76, 0, 1, 1, {"EndPicAll(76, 0 225 400 450, 1)"}, nullptr},
      {76, 0, 5, 7, {"EndPicAll(80, 0 0 400 225, 1)"}, nullptr},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " a " << c.a << " c " << c.c);
    qvtest::ResetHeadless();
    EXPECT_EQ(Run(c.kind, c.a, 10, c.c, c.d), c.calls);
    EXPECT_EQ(BoxTexts(), c.message ? Calls{c.message} : Calls{});
  }
}

// The panels drawn fit picture 122 + c / 2: 0, 6 and 12 give 122, 125 and 128. Numbers 0 and 12
// sit 16 pixels left of the cell, 6 sits on it and takes its layer from d. Numbers 3 and 16 draw
// nothing.
TEST_F(PicKindTest, ContestPanelsAndDigits) {
  // Cell (10, 60): design (80, 100), screen (100, 125).
  EXPECT_EQ(Run(70, 10, 60, 0), Calls{"DirectPng2(122, 84, 125, layer 0)"});
  EXPECT_EQ(Run(70, 10, 60, 12), Calls{"DirectPng2(128, 84, 125, layer 0)"});
  EXPECT_EQ(Run(70, 10, 60, 6, 0), Calls{"DirectPng2(125, 100, 125, layer 1)"});
  EXPECT_EQ(Run(70, 10, 60, 6, 1), Calls{"DirectPng2(125, 100, 125, layer 0)"});
  EXPECT_TRUE(Run(70, 10, 60, 3).empty());
  EXPECT_TRUE(Run(70, 10, 60, 16).empty());
  // Two-digit numbers: tens at 8a, units at 8a + 8; one digit at 8a + 8.
  EXPECT_EQ(Run(83, 4, 20, 7, 1), Calls{"DirectPngS(108, 40, 60, src 48 0 56 12)"});
  // Digits are 8 pixels wide and the strip starts with 1, so 1 is at x 0, 7 at 48, and 0 comes
  // last at 72.
  const Calls ten = {"DirectPngS(109, 32, 60, src 0 0 8 12)", "DirectPngS(109, 40, 60, src 72 0 80 12)"};
  EXPECT_EQ(Run(83, 4, 20, 10, 2), ten);
  EXPECT_EQ(Run(86, 4, 20, 3), Calls{"DirectPngS(110, 40, 60, src 16 0 24 12)"});
}

// Kinds 28 to 31 share picture 114 and take successive 20-pixel cells from it, each with its own
// small offset from the cell's position. The last four rows are kinds that draw nothing.
TEST_F(PicKindTest, MainScreenPieces) {
  struct Case {
    uint32_t kind;
    uint16_t a, b, c;
    Calls calls;
  };
  const Case cases[] = {
      {1, 0, 0, 0, {"DirectPng(0, 0, 0)"}},
      {3, 2, 10, 0, {"DirectPng(111, 16, 50)"}},
      {11, 0, 0, 0, {"DirectPng2(5, 0, 50, layer 0)"}},
      {25, 2, 0, 0, {"DirectPngS2(191, 367, 8, src 69 0 138 30)"}},
      {26, 0, 0, 0, {"DirectPng2(72, 560, 438, layer 0)"}},
      {27, 0, 0, 0, {"DirectPng2(72, 560, 437, layer 0)"}},
      {26, 2, 0, 0, {"DirectPngS(106, 480, 381, src 32 0 64 33)"}},
      {14, 1, 0, 3, {"DirectPngS(113, 8, 40, src 64 0 96 32)"}},
      {33, 1, 0, 1, {"DirectPngS(116, 8, 40, src 192 104 288 208)"}},
      {35, 1, 0, 6, {"CDirectPngS(117, 8, 42, src 480 0 576 104)"}},
      {35, 1, 0, 24, {"DirectPngS(118, 8, 42, src 480 0 576 104)"}},
      {35, 1, 0, 12, {"DirectPngS(119, 8, 42, src 0 0 96 104)"}},
      {65, 4, 0, 6, {"DirectPngS2(194, 40, 50, src 27 0 54 27)"}},
      {65, 4, 0, 9, {"DirectPngS2(194, 40, 50, src 81 0 108 27)"}},
      {100, 4, 10, 1, {"EMDirectPngS(190, 40, 13, src 0 7 30 14)"}},
      {28, 4, 10, 0, {"EMDirectPngS(114, 42, 13, src 0 0 20 20)"}},
      {29, 4, 10, 0, {"EMDirectPngS(114, 55, 13, src 20 0 40 20)"}},
      {30, 4, 10, 0, {"EMDirectPngS(114, 45, 11, src 40 0 60 20)"}},
      {31, 4, 10, 0, {"EMDirectPngS(114, 41, 12, src 60 0 80 20)"}},
      {2, 0, 0, 0, {}},
      {4, 0, 0, 0, {}},
      {0, 0, 0, 0, {}},
      {101, 0, 0, 0, {}},
  };
  // The rows have no field for this value, so one setting serves the whole table.
  g_stagePair = 3;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " (" << c.a << ", " << c.b << ", " << c.c << ")");
    EXPECT_EQ(Run(c.kind, c.a, c.b, c.c), c.calls);
  }
}

// The order matters: the backdrop goes down first, picture 0 over it, and the strip from picture
// 191 last.
TEST_F(PicKindTest, BackdropsLayTheFrameOverThem) {
  const Calls tournament = {"DirectPng(66, 0, 40)", "DirectPng(0, 0, 0)",
                            "DirectPngS2(191, 367, 8, src 138 0 207 30)"};
  if (!g_screen) g_screen = new CScreenSurfaces;
  // With all bits set, the result shows both that the four named bits are cleared and that the
  // others survive.
  uint32_t flags = 0xFFFFFFFF;
  uint32_t* const saved = g_screen->overlayFlags;
  g_screen->overlayFlags = &flags;
  EXPECT_EQ(Run(55), tournament);
  EXPECT_EQ(flags, 0xFFFFFFFF & ~(0x40000u | 0x200 | 0x1000 | 0x2000));
  // Starting from 0 tells clearing from toggling, which would give the same result on the all-ones
  // value.
  flags = 0;
  Run(55);
  EXPECT_EQ(flags, 0u) << "clearing bits already clear";
  // The pointer refers to a local variable, so it has to be put back before the test returns.
  g_screen->overlayFlags = saved;

  g_girlseason = 4;
  const Calls adventure = {"DirectPng(64, 0, 40)", "DirectPng2(130, 22, 67, layer 0)",
                           "DirectPng(0, 0, 0)", "DirectPngS2(191, 367, 8, src 207 0 276 30)"};
  EXPECT_EQ(Run(91), adventure);
  // Puts the season back to 1 so that the 4 set for kind 91 does not reach later tests.
  g_girlseason = 1;
}

}  // namespace
