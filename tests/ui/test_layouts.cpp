/*
 * Opens the panel layouts over the fixture's tables and checks what each one shows. The shown mark
 * is bit 0 of a word in each person record, stat row and parameter row, so a test clears the
 * marks, opens a layout and counts the marks set. Other tests probe back-surface pixels, switch
 * between two layouts to see card and scroll return, and compare a painted frame with a stored
 * picture.
 */
#include "gfx/pic_kind.h"
#include "app/golden.h"
#include "app/main_frame.h"
#include "gfx/picture_fixture.h"
#include "gfx/resident_sets.h"
#include "ui/layouts.h"
#include "ui/panel_fixture.h"
#include "ui/stat_list.h"
#include "ui/status_cards.h"

namespace {

class Layouts : public PanelFixture {
 protected:
  // Clears only bit 0 of each word, so the other flags in the records and rows stay as they were.
  void ClearShownMarks() {
    for (uint16_t p = 0; p < g_personCount; ++p) {
      const uint16_t rec = GetPersonRecord(PersonIndex(p));
      SetRecWord(rec, kRecFlags, RecWord(rec, kRecFlags) & ~1);
    }
    for (uint32_t r = 0; r < g_statCount; ++r)
      SetStatWord(g_statRows, r, 5, StatWord(g_statRows, r, 5) & ~1);
    for (uint32_t r = 0; r < g_paramCount; ++r) {
      // Byte 12 is word 6 of the parameter row, the same word the layout test counts through
      // Marked.
      const uint32_t at = g_paramRows + r * kParamRowBytes + 12;
      Poke16(at, Peek16(at) & ~1);
    }
  }
  // size is the row stride in bytes, while word counts 16-bit units: word 6 is read at byte 12 of
  // each row.
  int Marked(uint16_t rows, uint16_t count, uint32_t size, uint32_t word) {
    int n = 0;
    for (uint32_t r = 0; r < count; ++r) n += Peek16(rows + r * size + 2 * word) & 1;
    return n;
  }
};

TEST_F(Layouts, EachLayoutShowsItsPanels) {
  struct Case {
    uint32_t layout;
    int cards, params, stats;
  } const cases[] = {
      {0, 6, 9, 13}, {1, 1, 9, 15}, {2, 1, 9, 16}, {3, 1, 0, 0}, {4, 0, 0, 5}, {5, 1, 0, 2},
      {6, 1, 0, 2},  {7, 0, 0, 14}, {8, 1, 9, 18}, {9, 0, 0, 3}, {10, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // Without this, marks left by the previous case would be counted for this layout too.
    ClearShownMarks();
    SetStatListFirst(0);
    EXPECT_EQ(OpenLayout(c.layout, PersonIndex(0)), c.layout);
    int cards = 0;
    for (uint16_t p = 0; p < g_personCount; ++p)
      cards += RecWord(GetPersonRecord(PersonIndex(p)), kRecFlags) & 1;
    EXPECT_EQ(cards, c.cards) << "layout " << c.layout;
    EXPECT_EQ(Marked(g_paramRows, g_paramCount, kParamRowBytes, 6), c.params) << "layout " << c.layout;
    EXPECT_EQ(Marked(g_statRows, g_statCount, kStatRowBytes, 5), c.stats) << "layout " << c.layout;
  }
  // No such layout: nothing happens.
  EXPECT_EQ(OpenLayout(kLayoutCount, PersonIndex(0)), kLayoutCount);
}

TEST_F(Layouts, TheInfoBoxDrawsFiveStatRowsAndNothingElse) {
  OpenLayout(4, PersonIndex(0));
  int rows = 0;
  // Probes eight rows at x 420, y 353, 369 and so on to 465, so a sixth row drawn at this spacing
  // would raise the count.
  for (int i = 0; i < 8; ++i)
    rows += IsColour(kSurfBack, ScaleToScreen(8 * 52 + 4), ScaleToScreen(8 * 38 + 16 * i + 49), 220,
                     110, 110);
  EXPECT_EQ(rows, 5);
  EXPECT_EQ(Flags() & (0x200 | 0x800), 0u);  // no card, no parameter labels
  EXPECT_NE(Flags() & 0x1000, 0u);
}

// The battle shows her card and rows in layout 5 and the opponent's in 6;
// switching back brings each side's card and stat scroll again.
TEST_F(Layouts, RestoreBringsBackEachSidesCardAndScroll) {
  SelectPerson(PersonIndex(0));
  OpenLayout(5, PersonIndex(0));
  g_statRow = 12;
  // Refreshing row 12 moves the list's first row to 11, a nonzero value that a restored scroll can
  // be told apart by.
  RefreshStatRowPlain();
  EXPECT_EQ(GetStatListFirst(), 11);
  OpenLayout(6, PersonIndex(18));
  g_statRow = 15;
  RefreshStatRowPlain();
  const uint16_t opponentFirst = GetStatListFirst();
  const uint16_t opponentRows = RecWord(GetPersonRecord(PersonIndex(18)), kRecStatRows);
  EXPECT_EQ(g_statRows, opponentRows);

  // Only the layout number is passed, so the person and the scroll must come from state kept since
  // that layout was last used.
  RestoreLayout(5);
  EXPECT_EQ(g_cardIndex, 0);
  EXPECT_EQ(GetStatListFirst(), 11);
  EXPECT_EQ(g_statRows, RecWord(Girl(), kRecStatRows));
  RestoreLayout(6);
  EXPECT_EQ(g_cardIndex, 18);
  EXPECT_EQ(GetStatListFirst(), opponentFirst);
  EXPECT_EQ(g_statRows, opponentRows);

  // The equipment layout starts its stat list at the first row.
  g_cardIndex = 0;
  // It takes no person: g_cardIndex, left at 18 by the last restore, had to be set back to 0 to
  // get her rows.
  OpenEquipLayout();
  EXPECT_EQ(GetStatListFirst(), 0);
  EXPECT_EQ(g_statRows, RecWord(Girl(), kRecStatRows));
}

TEST_F(Layouts, GoldenMainScreenCard) {
  const std::string root = qvtest::MakeTempDir("layoutsample");
  ASSERT_TRUE(sampledata::MakeFolders(root));
  ASSERT_TRUE(sampledata::WritePictureSet(root));
  qvtest::InFolder in(root);
  MNAll(0, 0, 0, 0, 1);  // the digits of the card's money and HP, as the shell loads them
  LoadPicKind(0, 0, 0, 0, 1);  // the main screen's picture
  OpenLayout(3, PersonIndex(0));
  CMainFrame frame;
  // The comparison reads the host's shown pixels, so the frame must be painted first.
  frame.OnPaint({0, 0, 800, 600});
  MNAll(0, 0, 0, 0, 2);
  EXPECT_EQ(Boxes(), "");
  qvtest::ExpectGolden("layout3_card", qvtest::Host().shown.data(), 480, 40, 800, 160);
}

}  // namespace
