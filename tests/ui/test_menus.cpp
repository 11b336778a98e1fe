#include <gtest/gtest.h>

#include <string>

#include "app/golden.h"
#include "gfx/picture_fixture.h"
#include "platform/big5.h"
#include "ui/menu_fixture.h"
#include "ui/menus.h"
#include "ui/windows.h"

namespace {

class MenuTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    ResetMenuPosition();
  }
  // Runs up to n frames of the menu; true once it has closed.
  bool Frames(int n) {
    for (int i = 0; i < n; ++i)
      if (SelectMenu(text_.c_str())) return true;
    return false;
  }
  // Opens the menu and runs it up to its input step.
  void Open(const std::string& text) {
    text_ = text;
    ASSERT_FALSE(Frames(3));
  }
  // Design pixels of the middle of item i and of the title bar.
  int32_t ItemX() const { return (g_menuPlace.x + 2) * 8; }
  int32_t ItemY(int i) const { return g_menuPlace.y + 16 + 18 * i + 9; }
  void HoverItem(int i) {
    MoveTo(ItemX(), ItemY(i));
    ASSERT_FALSE(Frames(1));
  }
  // The three-item menu with its second item lit, over a plain ground.
  void ExpectHighlightGolden() {
    RECT all{};
    FillRect(Surf(kSurfBack), &all, 40, 60, 90);
    FillRect(Surf(kSurfBackground), &all, 40, 60, 90);
    Open(B5("上課,打工 Work,休息"));
    HoverItem(1);
    Paint();
    qvtest::ExpectGolden("menu_open_highlight", qvtest::Host().shown.data(), 340, 265, 490, 395);
    Cancel();
  }
  void Cancel() {
    PressRight();
    ASSERT_FALSE(Frames(3));
    ReleaseRight();
    ASSERT_TRUE(Frames(3));
  }
  void Choose(int i) {
    HoverItem(i);
    Press();
    ASSERT_FALSE(Frames(3));
    Release();
    ASSERT_TRUE(Frames(3));
  }
  std::string text_;
};

TEST_F(MenuTest, SplitsCommaTextsIntoAtMostTwentyItems) {
  std::string many;
  for (int i = 0; i < 25; ++i) many += std::to_string(i) + ",";
  const std::string longItem = std::string(170, 'x');
  struct Case {
    std::string text;
    uint16_t count;
    std::vector<uint16_t> lengths;
  } cases[] = {
      {"", 1, {0}},
      {"A,BB,CCC", 3, {1, 2, 3}},
      {"A,,B", 3, {1, 0, 1}},
      {many, 20, {1, 1, 1}},
      // 160 bytes without a comma: the next item starts at the 161st.
      {longItem, 2, {170, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 12));
    Open(c.text);
    EXPECT_EQ(g_menuItems.count, c.count);
    for (size_t i = 0; i < c.lengths.size(); ++i) EXPECT_EQ(g_menuItems.lengths[i], c.lengths[i]);
    EXPECT_EQ(g_winRect.h, std::min<int>(c.count, 20) * 18 + 33);
    Cancel();
  }
}

TEST_F(MenuTest, PlaceIsPushedOnScreenAndKeptForTheNextMenu) {
  const std::string wide = std::string(100, 'w') + ",B,C";
  struct Case {
    const char* name;
    int16_t x, y;
    std::string text;
    int32_t pointerY;  // -1: the pointer does not matter
    int16_t openX, openY, widthWanted, afterX, afterY;
  } cases[] = {
      {"right and bottom edges", 70, 460, "A,B,C,D", -1, 68, 374, 8, 68, 374},
      {"below 1", 0, -5, "A,B,C", -1, 1, 1, 8, 1, 1},
      {"wider than the screen", 60, 220, wide, -1, 36, 220, 40, 36, 220},
      {"one item under the pointer", 35, 100, "Yes", 400, 35, 375, 8, 35, 100},
      {"two items under the pointer", 35, 100, "Yes,No", 400, 35, 383, 8, 35, 100},
      {"three items stay", 35, 100, "A,B,C", 400, 35, 100, 8, 35, 100},
      {"pointer inside the box", 35, 100, "Yes", 120, 35, 100, 8, 35, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_menuPlace.x = c.x;
    g_menuPlace.y = c.y;
    MoveTo(100, c.pointerY < 0 ? 0 : c.pointerY);
    GetMouseCell(nullptr, nullptr);
    Open(c.text);
    EXPECT_EQ(g_winRect.x, c.openX);
    EXPECT_EQ(g_winRect.y, c.openY);
    EXPECT_EQ(g_menuPlace.width, c.widthWanted);
    const SaveBufSlot& s = g_saveBufSlots[15];
    EXPECT_NE(s.pixels, nullptr);
    EXPECT_LE(s.right, 800);
    EXPECT_LE(s.bottom, 600);
    MoveTo(0, 0);
    Cancel();
    EXPECT_EQ(g_menuPlace.x, c.afterX);
    EXPECT_EQ(g_menuPlace.y, c.afterY);
    EXPECT_EQ(Changed(), 0);
  }
  // The next menu opens at the pushed place.
  g_menuPlace.x = 70;
  g_menuPlace.y = 460;
  Open("A,B,C,D");
  Cancel();
  Open("E,F,G");
  EXPECT_EQ(g_winRect.x, 68);
  EXPECT_EQ(g_winRect.y, 374);
  Cancel();
}

TEST_F(MenuTest, HoverFollowsTheRowsHalfOpen) {
  Open("A,B,C");
  const int16_t x = g_menuPlace.x, y = g_menuPlace.y;
  struct Case {
    const char* name;
    int32_t px, py;
    uint16_t result;
  } cases[] = {
      {"first row", (x + 2) * 8, y + 20, 0},
      {"third row", (x + 2) * 8, y + 16 + 36 + 5, 2},
      {"top edge of row 1", (x + 1) * 8, y + 16 + 18, 1},
      {"bottom edge of row 2 is outside", (x + 1) * 8, y + 16 + 54, kMenuCancelled},
      {"left of the rows", x * 8 + 7, y + 20, kMenuCancelled},
      {"right edge is outside", (x + 9) * 8, y + 20, kMenuCancelled},
      {"last column inside", (x + 8) * 8 + 7, y + 20, 0},
      {"title bar", (x + 2) * 8, y + 4, kMenuCancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MoveTo(c.px, c.py);
    ASSERT_FALSE(Frames(1));
    EXPECT_EQ(g_menuResult, c.result);
    EXPECT_EQ(MenuTextMode(240), c.result == kMenuCancelled ? 64 : c.result);
  }
  // A press outside every row and the title bar does nothing.
  MoveTo(x * 8, y + 60);
  ASSERT_FALSE(Frames(1));
  Press();
  EXPECT_FALSE(Frames(5));
  Release();
  EXPECT_FALSE(Frames(2));
  Choose(1);
  EXPECT_EQ(g_menuResult, 1);
}

TEST_F(MenuTest, ChooseAndCancelResults) {
  Open("A,B,C");
  Choose(2);
  EXPECT_EQ(g_menuResult, 2);
  // Cancel by the right button, wherever the pointer is, even over an item.
  Open("A,B,C");
  HoverItem(1);
  EXPECT_EQ(g_menuResult, 1);
  Cancel();
  EXPECT_EQ(g_menuResult, kMenuCancelled);
  // After a choice the menu waits for the button's release or 13 ticks.
  Open("A,B,C");
  HoverItem(0);
  Press();
  EXPECT_FALSE(Frames(4));
  Ticks(13);
  EXPECT_TRUE(Frames(3));
  EXPECT_EQ(g_menuResult, 0);
  Release();
  EXPECT_EQ(Changed(), 0);
}

TEST_F(MenuTest, OpeningClickDoesNotChoose) {
  text_ = "A,B,C";
  MoveTo(ItemX(), ItemY(1));
  Press();
  for (int i = 0; i < 40; ++i) {
    Ticks(1);
    ASSERT_FALSE(Frames(1)) << i;
  }
  EXPECT_EQ(g_menuResult, kMenuCancelled);
  Release();
  ASSERT_FALSE(Frames(1));
  EXPECT_EQ(g_menuResult, 1);
  Press();
  ASSERT_FALSE(Frames(3));
  Release();
  EXPECT_TRUE(Frames(3));
  EXPECT_EQ(g_menuResult, 1);
}

TEST_F(MenuTest, TitleBarDragMovesTheMenuForLaterMenus) {
  Open("A,B,C");
  MoveTo((kMenuHomeX + 3) * 8, kMenuHomeY + 8);
  ASSERT_FALSE(Frames(1));
  Paint();
  Press();
  ASSERT_FALSE(Frames(1));
  MoveTo((kMenuHomeX + 6) * 8 + 5, kMenuHomeY + 28);
  ASSERT_FALSE(Frames(1));
  Paint();
  EXPECT_EQ(g_menuPlace.x, kMenuHomeX + 3);
  EXPECT_EQ(g_menuPlace.y, kMenuHomeY + 20);
  EXPECT_EQ(g_winRect.x, kMenuHomeX + 3);
  Release();
  ASSERT_FALSE(Frames(1));
  // Back in the rows: the dragged menu answers at its new place.
  Choose(2);
  EXPECT_EQ(g_menuResult, 2);
  Paint();
  EXPECT_EQ(Changed(), 0);
  Open("D,E,F");
  EXPECT_EQ(g_winRect.x, kMenuHomeX + 3);
  EXPECT_EQ(g_winRect.y, kMenuHomeY + 20);
  Cancel();
}

// Every highlight and the menu itself leave the picture as it was, also
// for an item as wide as the item line.
TEST_F(MenuTest, HighlightAndCloseLeaveNoRemnant) {
  const char* texts[] = {"A,B,C", "0123456789012345678901234567890123456789,B,C"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    g_menuPlace.x = 1;
    Open(t);
    for (int i : {0, 1, 0, 2}) {
      HoverItem(i);
      Paint();
      RECT bar;
      ASSERT_TRUE(GetMenuHighlightArea(i, &bar));
      EXPECT_LE(bar.right, g_bevelRect.right);
      EXPECT_GE(bar.top, g_bevelRect.top);
    }
    MoveTo(0, 0);
    Cancel();
    Paint();
    EXPECT_EQ(Changed(), 0);
  }
}

TEST_F(MenuTest, CallerFilledListRunsUntilChosen) {
  MenuItemList& list = MenuItemListSink();
  list.SetCount(0);
  EXPECT_EQ(RunMenu(), 0u);  // an empty list does nothing
  const char* items[] = {"Sword", "Shield"};
  for (uint16_t i = 0; i < 2; ++i) list.SetItem(i, items[i]);
  list.SetCount(2);
  g_menuPlace.y = 100;
  MoveTo(0, 0);
  GetMouseCell(nullptr, nullptr);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(RunMenu(), 0u);
  MoveTo(ItemX(), ItemY(1));
  ASSERT_EQ(RunMenu(), 0u);
  Press();
  for (int i = 0; i < 3; ++i) ASSERT_EQ(RunMenu(), 0u);
  Release();
  uint32_t done = 0;
  for (int i = 0; i < 3 && !done; ++i) done = RunMenu();
  EXPECT_EQ(done, 1u);
  EXPECT_EQ(g_menuResult, 1);
  list.SetCount(0);
}

// A run that ended with a menu open and an item lit leaves the next run's
// menus their highlight.
TEST_F(MenuTest, AHighlightARunLeftDoesNotHideTheNext) {
  Open("A,B,C");
  HoverItem(1);
  Paint();
  SetUp();
  ExpectHighlightGolden();
}

// The title-bar mark of picture 190: its plain look above its lit one. The
// mark is lit while the pointer is in the title bar and plain anywhere
// else, however the pointer came there.
TEST_F(MenuTest, TheTitleBarMarkIsLitOnlyWithThePointerInTheTitleBar) {
  constexpr uint8_t kPlain[3] = {20, 20, 200}, kLit[3] = {250, 200, 20};
  sampledata::RgbImage mark(30, 14);
  mark.Fill(0, 0, 30, 7, kPlain[0], kPlain[1], kPlain[2]);
  mark.Fill(0, 7, 30, 14, kLit[0], kLit[1], kLit[2]);
  qvtest::PictureFolder folder(qvtest::Numbered({{190, mark}}), "menumark");
  Open("A,B,C");
  const int16_t x = g_menuPlace.x, y = g_menuPlace.y;
  // Pixels of one look inside the box.
  auto count = [&](const uint8_t* c) {
    int n = 0;
    for (int py = ScaleToScreen(y); py < ScaleToScreen(y + 16); ++py)
      for (int px = ScaleToScreen(x * 8); px < ScaleToScreen((x + 10) * 8); ++px) {
        const uint8_t* q = qvtest::Host().shown.data() + PixelOffset(px, py);
        n += q[2] == c[0] && q[1] == c[1] && q[0] == c[2];
      }
    return n;
  };
  const struct {
    const char* name;
    int32_t px, py;
    bool lit;
  } steps[] = {
      {"title bar", (x + 2) * 8, y + 4, true},
      {"a row", (x + 2) * 8, y + 20, false},
      {"title bar again", (x + 3) * 8, y + 4, true},
      {"still there", (x + 3) * 8, y + 8, true},
      {"outside the menu", x * 8 - 40, y + 60, false},
      {"title bar from outside", (x + 2) * 8, y + 4, true},
      {"left of the rows", x * 8 + 4, y + 20, false},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    MoveTo(s.px, s.py);
    ASSERT_FALSE(Frames(1));
    Paint();
    EXPECT_EQ(count(kLit), s.lit ? 30 * 7 : 0);
    EXPECT_EQ(count(kPlain), s.lit ? 0 : 30 * 7);
  }
  Cancel();
}

TEST_F(MenuTest, GoldenOpenMenuWithHighlight) {
  ExpectHighlightGolden();
}

}  // namespace
