// The generated new-game image holds everything the simulation reads from
// it; a change to the description that breaks it fails here.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/random.h"
#include "sim/row_lists.h"
#include "window1_fixture.h"

namespace {

// Builds the new-game image and checks it through the accessors the simulation itself uses. The
// first test works on raw bytes: a second build must match, the layout must validate, and the
// opening tag must be in place. The others call ParseDataArea first and stop unless it returns 0,
// because the record, table and date lookups depend on the parsed state. The last test repeats the
// build at other dates, so it has to copy the new image into the area before parsing.
TEST_F(Window1Image, IsDeterministicValidAndOpensWithTheTag) {
  std::vector<uint8_t> again;
  ASSERT_TRUE(sampledata::BuildWindow1(again));
  EXPECT_EQ(again, image_);
  ASSERT_EQ(image_.size(), kImageSize);
  EXPECT_EQ(std::memcmp(image_.data(), "RIVORUDE_HEADER", 15), 0);
  const char* why = nullptr;
  EXPECT_TRUE(ValidateDataArea(DataAreaView(), &why)) << why;
  // The range includes kTalkMonthOffset itself, so that byte must be zero too.
  for (uint32_t i = kJobEventsOffset; i <= kTalkMonthOffset; ++i) EXPECT_EQ(area_[i], 0) << i;
}

TEST_F(Window1Image, RecordsCarryFullRowsAndRoomForTheirLists) {
  ASSERT_EQ(ParseDataArea(), 0u);
  ASSERT_GE(g_personCount, 54u);
  // Person 0's rows are the reference: word 0 of row r must match in every record, so a row number
  // means the same stat for everybody.
  const uint16_t ids0 = RecWord(GetPersonRecord(PersonIndex(0)), kRecStatRows);
  for (uint32_t i = 0; i < g_personCount; ++i) {
    SCOPED_TRACE(i);
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    EXPECT_EQ((RecWord(rec, kRecFlags) & kFlagRaised) != 0, i == 0);
    ASSERT_EQ(RecWord(rec, kRecStatCount), kStatRowCount);
    ASSERT_EQ(RecWord(rec, kRecParamCount), kParamRowCount);
    for (uint32_t r = 0; r < kStatRowCount; ++r)
      EXPECT_EQ(StatWord(RecWord(rec, kRecStatRows), r, 0), StatWord(ids0, r, 0));
    // Name entry writes at most 6 and 8 bytes with their terminators.
    for (auto [word, room] : {std::pair{kRecFamilyName, 7u}, std::pair{kRecGivenName, 9u}}) {
      uint16_t text = RecWord(rec, word);
      EXPECT_TRUE(TextInImage(text));
      // The sum is wider than 16 bits, so a text near the top of the range cannot wrap round and
      // pass. A family name may start at kImageEnd - 7 but not at kImageEnd - 6.
      EXPECT_LE(text + room, kImageEnd);
    }
    EXPECT_TRUE(TextInImage(RecWord(rec, kRecTitle)));
    EXPECT_GE(ParamOf(rec, kParamAge), i == 0 ? 10u : 1u);
    EXPECT_EQ(Peek16(RecWord(rec, kRecItems) + 2), 0u);
    uint16_t blood = ParamOf(rec, kParamBlood);
    uint16_t index = 0;
    // index is read only after the lookup has succeeded. The range 104 to 107 covers the four
    // blood texts that the state word test spells out.
    EXPECT_TRUE(FindStateWord(blood, &index) && index >= 104 && index <= 107);
  }
  // The daughter's birthday is her own, so the birthday screen can set it.
  uint16_t girlBirthday = ParamOf(GetPersonRecord(PersonIndex(0)), kParamBirthday);
  for (uint32_t i = 1; i < g_personCount; ++i)
    EXPECT_NE(ParamOf(GetPersonRecord(PersonIndex(i)), kParamBirthday), girlBirthday);
}

TEST_F(Window1Image, StateWordsNamedByTheGameArePresentAndDistinct) {
  ASSERT_EQ(ParseDataArea(), 0u);
  uint32_t count = 0;
  while (GetStateWord(count) != kStateEnd) ++count;
  // Stops here if the table is short, since fixed indices up to 107 are read below.
  ASSERT_GE(count, 123u);
  std::set<uint16_t> seen;
  for (uint32_t i = 0; i < count; ++i) {
    uint16_t w = GetStateWord(i);
    EXPECT_TRUE(TextInImage(w) && AreaText(w)[0] != 0) << i;
    // This compares offsets, not spelling. A shared offset would leave a lookup from word back to
    // index with two answers.
    EXPECT_TRUE(seen.insert(w).second) << "state word " << i << " repeats another";
  }
  EXPECT_EQ(Utf8(GetStateWord(104)), "Ａ");
  EXPECT_EQ(Utf8(GetStateWord(105)), "ＡＢ");
  EXPECT_EQ(Utf8(GetStateWord(106)), "Ｂ");
  EXPECT_EQ(Utf8(GetStateWord(107)), "Ｏ");
  // The sign of a 4 May birthday is the second: state word 89.
  EXPECT_EQ(ParamOf(GetPersonRecord(PersonIndex(0)), kParamSign), GetStateWord(89));
}

TEST_F(Window1Image, TablesHoldTheRowsThatStateWordsName) {
  ASSERT_EQ(ParseDataArea(), 0u);
  for (uint32_t cat = 0; cat < kItemCategoryCount; ++cat)
    EXPECT_GT(RowTableCount(g_itemRowTable, cat), 0u) << cat;
  uint16_t index = 0, row = 0;
  for (uint32_t w : {79u, 80u, 81u, 82u, 83u, 84u})
    EXPECT_EQ(FindItemByStateWord(w, 5, &index, &row), 1u) << w;
  for (uint32_t w : {41u, 42u, 44u, 46u, 47u})
    EXPECT_EQ(FindItemByStateWord(w, 4, &index, &row), 1u) << w;
  // Unused stat pairs point at a text that begins with "－".
  std::string dash = plat::Big5ToUtf8(B5("－"));
  uint16_t weapon = GetItemRow(0, 0);
  // rfind with position 0 looks only at the start, which makes this a prefix test.
  EXPECT_EQ(Utf8(Peek16(weapon + 8)).rfind(dash, 0), 0u);

  ASSERT_EQ(RowTableCount(g_activityRowTable, 0), 12u);
  // Both extremes start at the opposite end, so the first row's age replaces them.
  uint16_t least = 0xFFFF, most = 0;
  std::set<uint16_t> jobIds;
  for (uint32_t i = 0; i < 12; ++i) {
    GetActivityRow(0, i, &row);
    uint16_t age = Peek16(row + 26);
    least = std::min(least, age);
    most = std::max(most, age);
    jobIds.insert(Peek16(row));
    EXPECT_TRUE(TextInImage(Peek16(row + 28)));
  }
  EXPECT_EQ(least, 10u);
  EXPECT_EQ(most, 17u);
  // Twelve words against twelve rows: if each word is found, no two rows can share one.
  for (uint32_t w = 52; w <= 63; ++w) EXPECT_EQ(jobIds.count(GetStateWord(w)), 1u) << w;
  for (uint32_t kind = 1; kind < kActivityKindCount; ++kind)
    EXPECT_GT(RowTableCount(g_activityRowTable, kind), 0u) << kind;
}

TEST_F(Window1Image, DatesAndScheduleGridStartTheGameInMarch1670) {
  ASSERT_EQ(ParseDataArea(), 0u);
  char t[10];
  ReadDateAt(g_currentDateRec, t);
  EXPECT_EQ(std::string(t, 10), "1670/03/31");
  ReadDateAt(g_startDateRec, t);
  EXPECT_EQ(std::string(t, 10), "1670/03/31");
  EXPECT_EQ(g_startYear, 1670u);
  uint16_t cells = Peek16(g_gridDir);
  ASSERT_LE(cells + 2u * kGridCells, kImageEnd);
  for (uint32_t period = 0; period < 3; ++period) {
    for (uint32_t col = 0; col < 2; ++col) {
      // A grid row is nine cells wide and a cell is two bytes: period 2, column 1 is cell 19, at
      // byte 38.
      uint16_t slot = Peek16(cells + 2 * (9 * period + col));
      ASSERT_LE(slot + 10u, kImageEnd);
      ReadDateAt(slot, t);
      // Only year and month are compared, so the day may vary between slots.
      EXPECT_EQ(std::string(t, 8), "1670/04/") << period << col;
    }
  }
}

// Scene tests build the same image at another date (the festival's 30
// September, the day of fate's last March): ages follow the date.
TEST_F(Window1Image, BuildsAtTheDateATestGivesIt) {
  // With a 4 May birthday she turns 11 before September 1670, but in March 1678 she is still 18,
  // as that year's birthday is yet to come.
  const std::pair<const char*, uint16_t> table[] = {{"1670/09/30", 11}, {"1678/03/31", 18}};
  for (auto [date, age] : table) {
    sampledata::ImageContent content = sampledata::Window1Content();
    content.currentDate = date;
    ASSERT_TRUE(sampledata::BuildImage(content, image_)) << date;
    // ParseDataArea takes no image argument; without this copy it would parse the previous one
    // again.
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    ASSERT_EQ(ParseDataArea(), 0u) << date;
    char t[10];
    ReadDateAt(g_currentDateRec, t);
    EXPECT_EQ(std::string(t, 10), date);
    EXPECT_EQ(ParamOf(GetPersonRecord(PersonIndex(0)), kParamAge), age) << date;
  }
}

}  // namespace
