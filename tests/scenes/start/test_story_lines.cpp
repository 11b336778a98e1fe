// The narrated-line printer: names for their marks, centring, the bounded
// line buffer, an exhausted heap, the hold and the group a line goes to.
#include <cstring>

#include "base/timer.h"
#include "scenes/ending_fixture.h"
#include "scenes/reset.h"
#include "text/text_puts.h"

namespace qvtest {
namespace {

class StoryLines : public EndingFixture {
 protected:
  void SetUp() override {
    EndingFixture::SetUp();
    ProloguePageTexts(4);
    SetStoryLineMute(1);
    SelectLinePacing(2);
  }
  void TearDown() override {
    g_storyLineAlloc = kHeap;
    EndingFixture::TearDown();
  }
  static void Names(const char* given, const char* family) {
    std::strcpy(g_storyNames.given, B5s(given).c_str());
    std::strcpy(g_storyNames.family, B5s(family).c_str());
    g_storyNames.givenLength = static_cast<uint16_t>(std::strlen(g_storyNames.given));
    g_storyNames.familyLength = static_cast<uint16_t>(std::strlen(g_storyNames.family));
  }
  static TEXTSLOT Slot(TextSlotId id) {
    TEXTSLOT t;
    GetMyText(&t, id);
    return t;
  }
  char* (*const kHeap)(size_t) = g_storyLineAlloc;
};

TEST_F(StoryLines, NamesFromTheRecordReplaceTheirMarks) {
  LoadNameBuffers();
  EXPECT_EQ(plat::Big5ToUtf8(g_storyNames.given), "小雪");
  EXPECT_EQ(plat::Big5ToUtf8(g_storyNames.family), "林");
  PrintStoryLine(B5s("＄＄＄是＠＠＠家的女兒。").c_str(), 0);
  EXPECT_EQ(plat::Big5ToUtf8(Narration(0)), "小雪是林家的女兒。");
}

// Four characters given, three family: (8 - 6) + (6 - 6) = 2 bytes wider.
TEST_F(StoryLines, ALineIsCentredOnItsWidthAfterTheNames) {
  Names("一二三四", "五六七");
  const std::string line = B5s("＄＄＄與＠＠＠。");  // 16 bytes stored
  PrintStoryLine(line.c_str(), 1);
  EXPECT_EQ(plat::Big5ToUtf8(Narration(1)), "一二三四與五六七。");
  EXPECT_EQ(Slot(0x200002).x, PutX(40 - 18 / 2));
  EXPECT_EQ(Slot(0x200002).y, PutY(300));
}

TEST_F(StoryLines, TheLineBufferAndTheNarrationBufferAreBounded) {
  Names("一二三四", "五六七");
  std::string marks;
  for (int i = 0; i < 60; ++i) marks += B5s("＄＄＄");  // 480 bytes of names
  PrintStoryLine(marks.c_str(), 0);
  const std::string shown = Narration(0);
  EXPECT_EQ(shown.size(), 64u);  // the buffer's room, whole characters
  EXPECT_EQ(shown.substr(0, 8), g_storyNames.given);
}

TEST_F(StoryLines, WithTheHeapExhaustedALineIsLeftOutAndReported) {
  g_storyLineAlloc = [](size_t) -> char* { return nullptr; };
  PrintStoryLine(B5s("看不見的一行").c_str(), 0);
  EXPECT_EQ(Narration(0), "");
  EXPECT_EQ(BoxesWith("low memory"), 1u);
  g_storyLineAlloc = kHeap;
  PrintStoryLine(B5s("下一行").c_str(), 0);  // the page goes on
  EXPECT_EQ(plat::Big5ToUtf8(Narration(0)), "下一行");
}

// The hold is carried from batch to batch (4 ticks a byte, 100 a batch) and
// held at 500; only an ending's printed line clears it.
TEST_F(StoryLines, TheHoldGrowsWithTheLinesUpToFiveHundredTicks) {
  SetStoryLineMute(0);
  SelectLinePacing(1);
  ResetGameScenes();  // as a new game begins
  struct Batch {
    uint16_t lines, bytes;
    bool printed;  // through the ending's printer first
    uint32_t hold;
  };
  const Batch batches[] = {
      {1, 10, false, 140},  // 40 + 100
      {1, 10, false, 280},  // carried: 140 + 40 + 100
      {4, 60, false, 500},
      {1, 10, false, 500},  // already at the most
      {1, 10, true, 100},   // the printer cleared it
  };
  for (const Batch& b : batches) {
    SCOPED_TRACE(testing::Message() << b.lines << " x " << b.bytes);
    if (b.printed) PrintStoryLine("ABCDEFGHIJ", 0);
    else
      for (uint16_t i = 0; i < b.lines; ++i) PutStoryLineAt(i, std::string(b.bytes, 'x').c_str());
    StartLineHold();
    EXPECT_EQ(g_wait2Ticks.load(), b.hold);
  }
  for (uint16_t i = 0; i < 4; ++i) PutStoryLineAt(i, std::string(60, 'x').c_str());
  // Unmuted, the lines went to the story page.
  EXPECT_STREQ(g_prologueGroup.At(1), std::string(60, 'x').c_str());
  EXPECT_EQ(Narration(0), "");
}

TEST_F(StoryLines, OneEndingLineDropsTheNextPagesFirstLine) {
  PrintStoryLine(B5s("過著平凡的日子。").c_str(), 1);
  PrintStoryLine(B5s("不會出現").c_str(), 0);  // y 276
  EXPECT_EQ(Narration(0), "");
  PrintStoryLine(B5s("又出現了").c_str(), 0);
  EXPECT_EQ(plat::Big5ToUtf8(Narration(0)), "又出現了");
}

}  // namespace
}  // namespace qvtest
