/*
 * Checks how message text is printed, paced and built. ShowMessage is called again and again, with
 * timer ticks between, until it returns nonzero; Show and Run wrap that loop, and Show's trace
 * gives the clicks and the tick at which each byte appeared. ExpandMessageText takes its input
 * from g_msgPtr and leaves the result in g_lineBuf. Tests that need names, records or statistics
 * use a second fixture, which puts a sample data area underneath.
 */
#include <cstring>
#include <string>
#include <vector>

#include "base/work_memory.h"
#include "image_content.h"
#include "message_fixture.h"
#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"

namespace {

using Messages = MessageFixture;

std::string Rep(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

TEST_F(Messages, ThePrinterCutsScrollsAndWaits) {
  const std::string a23 = Rep("a", 23), zh = B5("中"), wen = B5("文");
  struct Case {
    const char* name;
    std::vector<std::string> texts;  // shown one after the other
    std::vector<std::string> lines;
    int clicks;
  };
  // The width cut falls after 23 single bytes, but a two-byte character is never split: 22 letters
  // and a pair make a line of 24 bytes. A full stop may hang past a full line, to 25 bytes, while
  // a comma moves down. The window holds seven lines, so the eighth scrolls the first away. In the
  // last case fifteen lines pass through for a single click.
  const std::vector<Case> cases = {
      {"cut at the width", {a23 + "bcd"}, {a23, "bcd"}, 0},
      {"a full line's break adds no empty line", {a23 + "@", "x"}, {a23, "x"}, 0},
      {"kept punctuation stays on the full line", {a23 + B5("。") + "x"}, {a23 + B5("。"), "x"}, 0},
      {"a comma starts the next line", {a23 + B5("，")}, {a23, B5("，")}, 0},
      {"a pair at the cut goes whole on the line", {Rep("b", 22) + zh + wen},
       {Rep("b", 22) + zh, wen}, 0},
      {"the empty text", {""}, {}, 0},
      {"a break alone is one empty line", {"@", "y"}, {"", "y"}, 0},
      {"a text's last break sends the next text down", {"ab@", "cd"}, {"ab", "cd"}, 0},
      {"a message goes on where the last one stopped", {"ab", "cd"}, {"abcd"}, 0},
      {"a lone lead byte ends the text", {"ab\xA4"}, {"ab"}, 0},
      {"the eighth line waits for a click and scrolls", {"1@2@3@4@5@6@7@8"},
       {"2", "3", "4", "5", "6", "7", "8"}, 1},
      {"a partly filled window scrolls without a click", {"1@2@3@4@5@6@7", "@a@b@c@d@e@f@g", "@h"},
       {"b", "c", "d", "e", "f", "g", "h"}, 1},
  };
  for (const Case& c : cases) {
    TearDown();  // each case on a fresh window
    SetUp();
    int clicks = 0;
    // The window is not cleared between the texts of a case, so each one goes on from the cursor
    // the last one left. Clicks are summed over all of them.
    for (const std::string& text : c.texts) clicks += Show(text).clicks;
    EXPECT_EQ(Lines(), c.lines) << c.name;
    EXPECT_EQ(clicks, c.clicks) << c.name;
  }
}

TEST_F(Messages, ThePageWaitEndsOnEnter) {
  text_ = "1@2@3@4@5@6@7@8";
  uint32_t ticks = 0;
  // The cap of 200 ticks ends the loop if the key is ignored. Enter arrives at tick 100, so
  // finishing between 100 and 109 shows both that the wait held until then and that the key ended
  // it.
  while (!ShowMessage(text_.c_str()) && ticks < 200) {
    if (ticks == 100) g_lastKey = 13;
    OnTimerTick();
    ++ticks;
  }
  // The key is a global and would otherwise still be set for whatever runs next.
  g_lastKey = 0;
  EXPECT_GE(ticks, 100u);
  EXPECT_LT(ticks, 110u);
  EXPECT_EQ(Line(6), "8");
  EXPECT_EQ(Line(0), "2");
}

TEST_F(Messages, PacingDelaysByTheClassOfTheCharacterBefore) {
  struct Case {
    const char* name;
    std::string c;
    uint32_t delay;  // ticks between c and the character after it
  };
  const std::vector<Case> cases = {
      {"corner bracket", B5("「"), 0},       {"symbol below the common set", B5("◎"), 0},
      {"full stop byte", ".", 5},        {"common character", B5("中"), 5},
      {"colon", B5("："), 5},                {"middle dot", B5("‧"), 12},
      {"rare set", "\xC6\xA1", 2},           {"comma", B5("，"), 20},
      {"question mark", B5("？"), 20},       {"code in the common range", "\xA8\x42", 20},
      {"letter", "a", 0},
  };
  for (const Case& c : cases) {
    TearDown();  // each case on a fresh window
    SetUp();
    MessagePacingOn();
    // The delay set by c shows up one character late, between y and z, which is why two letters
    // follow it and the last two entries are compared. The trace has one entry per byte, so a
    // two-byte c gives four.
    const Trace t = Show(c.c + "yz");
    ASSERT_EQ(t.appear.size(), 2 + c.c.size()) << c.name;
    const uint32_t before = t.appear[t.appear.size() - 2], after = t.appear.back();
    EXPECT_EQ(after - before, c.delay) << c.name;
  }
}

TEST_F(Messages, TheCommaPauseFallsAfterTheCharacterThatFollowsIt) {
  MessagePacingOn();
  const Trace t = Show(B5("中文，中文"));
  ASSERT_EQ(t.appear.size(), 10u);
  std::vector<uint32_t> gaps;
  // Steps by two because both bytes of a pair have an entry: ten entries, five characters, four
  // gaps. The comma is third, yet its 20 ticks fall between the fourth and fifth characters; the
  // gap right after it is still the 5 of the character before.
  for (size_t i = 2; i < t.appear.size(); i += 2) gaps.push_back(t.appear[i] - t.appear[i - 2]);
  EXPECT_EQ(gaps, (std::vector<uint32_t>{0, 5, 5, 20}));
}

TEST_F(Messages, AHeldButtonPrintsWithoutWaitsAndReleasingResumes) {
  MessagePacingOn();
  g_leftButton = 1;
  text_ = B5("中文，中文");
  std::vector<uint32_t> appear;
  size_t last = 0;
  bool done = false;
  for (uint32_t tick = 0; tick < 100 && !done; ++tick) {
    // Many calls within one tick let unpaced text run out without the clock moving. Each newly
    // shown byte is logged with the current tick, so equal first and last entries mean the whole
    // text came out in one tick.
    for (int call = 0; call < 64 && !done; ++call) {
      done = ShowMessage(text_.c_str()) != 0;
      for (size_t i = last; i < Shown(); ++i) appear.push_back(tick);
      last = Shown();
    }
    OnTimerTick();
  }
  g_leftButton = 0;
  EXPECT_EQ(Line(0), B5("中文，中文"));
  // After the 13-tick repeat delay every character shows at once.
  ASSERT_EQ(appear.size(), 10u);
  EXPECT_EQ(appear.front(), appear.back());
  // Released: paced again, from the delay of the last classified character.
  const Trace t = Show(B5("中文"));
  ASSERT_EQ(t.appear.size(), 4u);
  EXPECT_EQ(t.appear[2] - t.appear[0], 0u);
  const Trace u = Show(B5("中文"));
  ASSERT_EQ(u.appear.size(), 4u);
  EXPECT_EQ(u.appear[2], 5u);  // the first waits out the delay the last one set
}

TEST_F(Messages, PlaceholdersExpandBoundedAndWhole) {
  g_msgNum[0] = 0;
  g_msgNum[1] = 120;
  g_msgMonth = 3;
  g_msgDay = 17;
  g_msgBig = 0x10005;  // only its low 16 bits
  struct Case {
    const char* text;
    std::string want;
  };
  // Numbers come out in full-width digits of two bytes each, so 120 takes six bytes. An unknown
  // letter or a lone & is copied as it stands. The pair after & has 0x40 as its second byte, the
  // code of @, and must still pass through as one character. A lead byte with nothing after it is
  // dropped.
  const std::vector<Case> cases = {
      {"&0", B5("０")},
      {"&1", B5("１２０")},
      {"&m/&d", std::string(B5("３")) + "/" + B5("１７")},
      {"&k", B5("５")},
      {"&x", "&x"},
      {"a&", "a&"},
      {"&\xA4\x40", "&\xA4\x40"},
      {"ab\xA4", "ab"},
  };
  for (const Case& c : cases) {
    g_msgPtr = c.text;
    ExpandMessageText();
    EXPECT_EQ(std::string(g_lineBuf), c.want) << c.text;
    EXPECT_EQ(g_msgText, g_lineBuf);
  }
  // An expansion longer than the buffer stops at its last whole character.
  g_msgNum[2] = 65535;
  const std::string many = Rep("&2", 30);  // 30 x 10 bytes
  g_msgPtr = many.c_str();
  ExpandMessageText();
  EXPECT_EQ(std::strlen(g_lineBuf), 254u);  // 25 numbers and two digits of the next
  EXPECT_EQ(std::string(g_lineBuf + 250), B5("６５"));
  // The single letter shifts the pairs to odd offsets, so 1 + 127 x 2 fills all 255 bytes. Without
  // it, below, the text has to stop at 254.
  const std::string odd = "a" + Rep(B5("中"), 140);
  g_msgPtr = odd.c_str();
  ExpandMessageText();
  EXPECT_EQ(std::strlen(g_lineBuf), 255u);
  EXPECT_EQ(std::string(g_lineBuf), "a" + Rep(B5("中"), 127));
  const std::string even = Rep(B5("中"), 140);
  g_msgPtr = even.c_str();
  ExpandMessageText();
  EXPECT_EQ(std::strlen(g_lineBuf), 254u);  // no half pair in the last byte
}

// Adds a data area owned by the fixture, loaded with the sample image, and points g_daughter and
// g_opponent at its first two persons. The global pointer is borrowed for the length of a test and
// put back in TearDown.
class MessagesWithData : public MessageFixture {
 protected:
  void SetUp() override {
    MessageFixture::SetUp();
    saved_ = g_dataArea;
    // Tests may call SetUp again on the same object, so the area is zeroed here to drop what an
    // earlier case wrote.
    area_.assign(kDataAreaSize, 0);
    g_dataArea = area_.data();
    std::vector<uint8_t> image;
    ASSERT_TRUE(sampledata::BuildWindow1(image));
    std::memcpy(area_.data() + kImageOffset, image.data(), image.size());
    ASSERT_EQ(ParseDataArea(), 0u);
    g_daughter = GetPersonRecord(PersonIndex(0));
    g_opponent = GetPersonRecord(PersonIndex(1));
  }
  void TearDown() override {
    g_dataArea = saved_;
    MessageFixture::TearDown();
  }
  // The record word holds the text's offset in the data area, not the text itself.
  static std::string Text(uint16_t rec, uint32_t w) { return AreaText(RecWord(rec, w)); }
  std::vector<uint8_t> area_;
  uint8_t* saved_ = nullptr;
};

TEST_F(MessagesWithData, NamesComeFromTheRecordsAndMissingDataPrintsNothing) {
  const std::string given = Text(g_daughter, kRecGivenName), family = Text(g_daughter, kRecFamilyName);
  const std::string rival = Text(g_opponent, kRecGivenName);
  // Empty names would let the comparisons below pass without proving anything.
  ASSERT_FALSE(given.empty());
  ASSERT_FALSE(rival.empty());
  g_msgPtr = "&f&n:&t";
  ExpandMessageText();
  EXPECT_EQ(std::string(g_lineBuf), family + given + ":" + rival);
  // Expanding &t also leaves g_msgPerson on the opponent, so the next step has to set the person
  // it wants.
  EXPECT_EQ(g_msgPerson, g_opponent);
  // Full name: given name, dot, family name.
  g_msgPerson = g_daughter;
  Run([] { return ShowPersonFullName(); });
  EXPECT_EQ(Line(0), given + B5("‧") + family);
  // A record outside the area, and a text offset past it, print nothing.
  g_daughter = 0xFFF0;
  g_msgPtr = "[&n]";
  ExpandMessageText();
  EXPECT_EQ(std::string(g_lineBuf), "[]");
  g_msgPerson = GetPersonRecord(PersonIndex(2));
  SetRecWord(g_msgPerson, kRecGivenName, 0xFFFE);
  // One count taken here covers the three printers that follow: none of them may add a byte.
  const size_t before = Shown();
  Run([] { return ShowPersonName(); });
  SetRecWord(g_msgPerson, kRecOutfit, 5);
  EXPECT_EQ(ShowNextListText(), 1u);  // an outfit past the names prints nothing
  Run([] { return ShowReactionWord(3); });
  EXPECT_EQ(Shown(), before);
}

TEST_F(MessagesWithData, DayNoticeSundayFirstThenTheDay) {
  g_calendar.weekday = 0;
  g_calendar.newYear = 1;
  g_calendar.birthday = 1;  // only the first day flag counts
  Run([] { return ShowDayNotice(); });
  EXPECT_EQ(Lines(), (std::vector<std::string>{"", B5("今天是禮拜天。"), B5("新年到了。")}));
  g_calendar = {};
  g_calendar.weekday = 3;
  // Called directly rather than through Run, to show that it finishes on its first call when no
  // flag is set and the day is not Sunday.
  EXPECT_EQ(ShowDayNotice(), 1u);  // nothing to say
}

TEST_F(MessagesWithData, ReputationMessageOnlyForAChange) {
  // Read once before the loop; it stays valid because every SetUp loads the same image into the
  // area.
  const uint16_t rows = RecWord(g_daughter, kRecStatRows);
  const std::string given = Text(g_daughter, kRecGivenName);
  struct Case {
    uint16_t start, n;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {100, 5, {"", given + B5("的評價提升了！！！")}},
      {100, 0, {}},
      {65535, 5, {}},  // saturated: no change, no message
  };
  for (const Case& c : cases) {
    TearDown();  // each case on a fresh window
    SetUp();
    SetStatWord(rows, kReputation, 1, c.start);
    SetStatWord(rows, kReputation, 2, c.start);
    Run([&c] { return ShowReputationChange(c.n); });
    EXPECT_EQ(Lines(), c.lines) << c.start << " + " << c.n;
  }
}

TEST_F(MessagesWithData, GameYearBrackets) {
  struct Case {
    uint16_t year, month, gameYear, bracket;
  };
  const uint16_t start = g_startYear;
  // The third case shows the year's turn: three years on would be game year 4, but February still
  // counts to the year before, giving 3. The last case lies before the start year and is held at
  // 1. The casts are needed because the sums are int, which braces will not narrow.
  for (const Case& c : {Case{static_cast<uint16_t>(start), 3, 1, 0},
                        Case{static_cast<uint16_t>(start + 7), 4, 8, 3},
                        Case{static_cast<uint16_t>(start + 3), 2, 3, 1},
                        Case{static_cast<uint16_t>(start - 2), 6, 1, 0}}) {
    g_calendar.year = c.year;
    g_calendar.month = c.month;
    // The call also stores g_gameYear, so that check has to come after it.
    EXPECT_EQ(GameYearBracket(), c.bracket) << c.year << "/" << c.month;
    EXPECT_EQ(g_gameYear, c.gameYear);
  }
}

}  // namespace
