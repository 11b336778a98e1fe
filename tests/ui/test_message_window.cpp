/*
 * Drives the message window through the shared fixture and checks both the text it holds and the
 * pixels that reach the screen. Show runs Big5 text in, with @ as the line break; Line, Lines and
 * Boxes read back what came of it, and OnPaint carries the back surface to the host's shown
 * pixels. The state is in globals such as g_msgWin and g_screen, so loops over cases call TearDown
 * and SetUp by hand between them.
 */
#include <cstring>
#include <string>
#include <vector>

#include "app/golden.h"
#include "app/main_frame.h"
#include "gfx/picture_fixture.h"
#include "message_fixture.h"
#include "platform/big5.h"

namespace {

using MessageWindow = MessageFixture;

// Opening the speech window overwrites g_msgWin, and closing it must bring the main window's words
// back. The snapshot is therefore taken before OpenSpeechWindow, and memcmp at the end compares
// the whole struct byte for byte.
TEST_F(MessageWindow, EverySpeakerFramesSpeechThatReachesTheScreen) {
  struct Speaker {
    uint16_t left, top, right, bottom, lines, width;
  };
  // The speaker frames' text areas (speaker 7's starts 12 columns in).
  const std::vector<Speaker> speakers = {
      {18, 164, 64, 224, 3, 44}, {18, 176, 64, 216, 2, 44}, {24, 216, 50, 276, 3, 44},
      {3, 15, 41, 203, 3, 44},   {43, 15, 81, 203, 3, 44},  {3, 215, 41, 403, 3, 44},
      {43, 215, 81, 403, 3, 44}, {36, 120, 58, 226, 5, 20}, {18, 50, 66, 110, 3, 44},
      {17, 190, 63, 310, 6, 44}};
  for (size_t s = 0; s < speakers.size(); ++s) {
    TearDown();  // each case on a fresh window
    SetUp();
    const Speaker& k = speakers[s];
    const MSGWINDOW mainWords = g_msgWin;
    g_speakerRect[0] = k.left;
    g_speakerRect[1] = k.top;
    g_speakerRect[2] = k.right;
    g_speakerRect[3] = k.bottom;
    g_speechLineCount = k.lines;
    g_speechLineWidth = k.width;
    OpenSpeechWindow();
    EXPECT_EQ(g_msgWin.style, 2);
    EXPECT_EQ(g_msgWin.glyphSize, 22);
    Show(B5("你好@再見"));
    EXPECT_EQ(Line(0), B5("你好")) << "speaker " << s;
    EXPECT_EQ(Line(1), B5("再見")) << "speaker " << s;
    EXPECT_EQ(Boxes(), "") << "speaker " << s;
    EXPECT_EQ(Slot(0x40001).x, PutX(k.left)) << "speaker " << s;
    CloseSpeechWindow();
    EXPECT_EQ(std::memcmp(&g_msgWin, &mainWords, sizeof mainWords), 0) << "speaker " << s;
  }
}

TEST_F(MessageWindow, TheInitialImagesShowDiagnosticsUntilAContextOpens) {
  // Style 0 of the initial image draws the line and reports it.
  g_msgWin = MSGWINDOW{16, 53, 140, 53, 140, 78, 252, 0, 0, 0, 0, 0, 1, 32, 1, 7,
                       0,  1,  0,   0,  1,   2,  0,   0, 0};
  Show("hi");
  EXPECT_EQ(Line(0), "hi");
  // The report is searched for with find, so other text around it does not fail the test.
  EXPECT_NE(Boxes().find("PRN(hi)"), std::string::npos);
}

// Paint burns the lines into the picture; after a clear the next text is
// all the window shows, also when it begins with a line break, and a text
// that ends in one keeps its line.
TEST_F(MessageWindow, AfterAClearTheNextTextIsAllThatShows) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // Breaks with no text after them read back as no lines, so "@" expects an empty list, while a
  // break ahead of text expects an empty string for the line it skips.
  const Case cases[] = {
      {B5("好好休息吧。"), {B5("好好休息吧。")}},
      {B5("@好好休息吧。"), {"", B5("好好休息吧。")}},
      {B5("@@好好休息吧。"), {"", "", B5("好好休息吧。")}},
      {B5("@好好休息@吧。"), {"", B5("好好休息"), B5("吧。")}},
      {"@", {}},
      {"@@", {}},
      {B5("好好休息吧。@"), {B5("好好休息吧。")}},
      {B5("好好休息吧。@@"), {B5("好好休息吧。")}},
  };
  CMainFrame frame;
  // Paints first, since the shown pixels change only with a paint, then copies columns 520 to 789
  // of rows 220 to 369.
  auto window = [&frame] {
    frame.OnPaint({0, 0, 800, 600});
    std::vector<uint8_t> px;
    const uint8_t* shown = qvtest::Host().shown.data();
    for (int32_t y = 220; y < 370; ++y)
      px.insert(px.end(), shown + PixelOffset(520, y), shown + PixelOffset(790, y));
    return px;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(plat::Big5ToUtf8(c.text));
    TearDown();
    SetUp();
    RECT all{};
    FillRect(Back(), &all, 40, 60, 90);
    ClearMessageWindow();
    Show(c.text);
    // The reference picture: the text on a window that held nothing before. The second run must
    // match it exactly, so both start from the same fill colour.
    const std::vector<uint8_t> alone = window();
    ASSERT_EQ(Lines(), c.lines);

    TearDown();
    SetUp();
    FillRect(Back(), &all, 40, 60, 90);
    Show(B5("打工可以學到不少事情。自己@賺錢，也學做人。"));
    // Called for its paint alone, which burns the first text into the picture that the clear then
    // has to restore.
    window();
    ClearMessageWindow();
    Show(c.text);
    EXPECT_EQ(Lines(), c.lines);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two long byte vectors.
    EXPECT_TRUE(window() == alone);
  }
}

TEST_F(MessageWindow, GoldenTwoLinesAndThePageMarker) {
  qvtest::PictureFolder folder({}, "msgwin");
  folder.WriteFile("data/qv1.dat", sampledata::BuildSampleArchive());
  RECT all{};
  FillRect(g_screen->pixels[kSurfBack], &all, 40, 60, 90);
  FillRect(g_screen->pixels[kSurfSprite], &all, 0, 255, 0);
  RedrawMessageWindow();
  ClearMessageWindow();
  Show(B5("今天天氣很好，@我們出去走走吧。"));
  // The page wait: the marker shows after its first 20 ticks.
  for (int tick = 0; tick < 25; ++tick) {
    EXPECT_EQ(WaitPageClick(), 0u);
    OnTimerTick();
  }
  CMainFrame frame;
  frame.OnPaint({0, 0, 800, 600});
  qvtest::ExpectGolden("message_window", qvtest::Host().shown.data(), 500, 200, 800, 380);
  // The wait ends on the release: with the button down the call still returns 0, and 1 comes once
  // it is up again.
  g_leftButton = 1;
  EXPECT_EQ(WaitPageClick(), 0u);
  g_leftButton = 0;
  EXPECT_EQ(WaitPageClick(), 1u);
}

}  // namespace
