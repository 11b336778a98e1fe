// The narrated-line printer: names for their marks, centring, the bounded
// line buffer, an exhausted heap, the hold and the group a line goes to.
#include <cstring>

#include "base/timer.h"
#include "ending_fixture.h"
#include "text/text_puts.h"

namespace qvtest {
namespace {

// Drives the line printer through global state and reads the result back from the narration
// buffer, the text slots or the story page group. SetUp mutes story lines, which sends them to the
// narration buffer; the hold test unmutes them first. Names, allocator and pacing must be set
// before the print they affect. Text is Big5, two bytes to a Chinese character, so sizes here
// count bytes.
class StoryLines : public EndingFixture {
 protected:
  void SetUp() override {
    EndingFixture::SetUp();
    ProloguePageTexts(4);
    SetStoryLineMute(1);
    SelectLinePacing(2);
  }
  void TearDown() override {
    // The allocator is global, so a replacement left in place would reach later tests.
    g_storyLineAlloc = kHeap;
    EndingFixture::TearDown();
  }
  static void Names(const char* given, const char* family) {
    std::strcpy(g_storyNames.given, B5s(given).c_str());
    std::strcpy(g_storyNames.family, B5s(family).c_str());
    // Lengths are bytes and must match the strings: four Chinese characters give 8.
    g_storyNames.givenLength = static_cast<uint16_t>(std::strlen(g_storyNames.given));
    g_storyNames.familyLength = static_cast<uint16_t>(std::strlen(g_storyNames.family));
  }
  static TEXTSLOT Slot(TextSlotId id) {
    TEXTSLOT t;
    GetMyText(&t, id);
    return t;
  }
  // Captured when the fixture is constructed, before a test body can swap the allocator.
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
  // 16 stored bytes plus 2 make 18, so the line starts at column 40 - 9 = 31.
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
  // With 8 bytes to a name, the 64 kept bytes are eight whole names.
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

TEST_F(StoryLines, TheHoldGrowsWithTheLinesUpToFiveHundredTicks) {
  SetStoryLineMute(0);
  SelectLinePacing(1);
  PutStoryLineAt(0, "ABCDEFGHIJ");  // 10 bytes: 40 ticks
  StartLineHold();
  // The 40 ticks for the text come on top of 100.
  EXPECT_EQ(g_wait2Ticks.load(), 140u);
  for (uint16_t i = 0; i < 4; ++i) PutStoryLineAt(i, std::string(60, 'x').c_str());
  StartLineHold();
  // Four lines of 60 bytes at 4 ticks each come to 960, well past the cap.
  EXPECT_EQ(g_wait2Ticks.load(), 500u);
  // Unmuted, the lines went to the story page.
  EXPECT_STREQ(g_prologueGroup.At(1), std::string(60, 'x').c_str());
  EXPECT_EQ(Narration(0), "");
}

TEST_F(StoryLines, OneEndingLineDropsTheNextPagesFirstLine) {
  PrintStoryLine(B5s("過著平凡的日子。").c_str(), 1);
  PrintStoryLine(B5s("不會出現").c_str(), 0);  // y 276
  EXPECT_EQ(Narration(0), "");
  // The drop is used up by one line, so the same position prints again.
  PrintStoryLine(B5s("又出現了").c_str(), 0);
  EXPECT_EQ(plat::Big5ToUtf8(Narration(0)), "又出現了");
}

}  // namespace
}  // namespace qvtest
