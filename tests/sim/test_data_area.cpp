/*
 * Drives the data area through parsing, loading and lookups on the sample image. The fixture hands
 * each case a parsed and seeded area; ReparseWith puts the image back, damages it and parses
 * again, and Snapshot shows whether a rejected image moved anything. The later cases work on the
 * parsed area through shared globals: a list call fills the candidate arrays or g_listDesc, and
 * the checks read them before the next list call replaces them. Records, lists and texts are
 * 16-bit offsets into the area.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_globals.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/records.h"
#include "sim/row_lists.h"
#include "sim_fixture.h"
#include "support/headless_env.h"

using simtest::AreaTest;

namespace {

// What a parse selects and points at; a rejected image must leave it all.
struct ParseState {
  uint16_t header, table, count, items, activities, dir, grid, words, current, start;
  uint16_t daughter, statRows, paramRows, year, month, day;
  bool operator==(const ParseState&) const = default;
};

// The values are matched to the ParseState fields by position, so both lists must keep the same
// order.
ParseState Snapshot() {
  return {g_dataHeader, g_personTable, g_personCount, g_itemRowTable, g_activityRowTable,
          g_dataDir, g_gridDir, g_stateWords, g_currentDateRec, g_startDateRec,
          g_daughter, g_statRows, g_paramRows, g_calendar.year, g_calendar.month,
          g_calendar.day};
}

class DataAreaTest : public AreaTest {
 protected:
  // Puts the sample image back, changed by `edit`, and parses it again.
  uint32_t ReparseWith(const std::function<void()>& edit) {
    // Only the image's own bytes are restored; anything a test wrote in front of it stays. The
    // edit runs before the parse, so the global offsets it uses are those of the last image that
    // was accepted.
    std::memcpy(area_.data() + kImageOffset, image_.data(), image_.size());
    edit();
    return ParseDataArea();
  }
  // Word 0 of the header holds the person table, word 1 the person count, word 2 the item row
  // table and word 6 the activity table.
  uint16_t Header(uint32_t w) const { return Peek16(g_dataHeader + 2 * w); }
};

TEST_F(DataAreaTest, TagIsFoundPastFalseStartsAndMissedWhenAbsent) {
  const ParseState good = Snapshot();
  // The header begins right after the tag, so its offset is the image start plus the tag length.
  ASSERT_EQ(g_dataHeader, kImageOffset + kTagLength);

  // A stray first byte and a partial tag before the real one.
  area_[10] = 'R';
  std::memcpy(area_.data() + 200, "RIVORUDE_HEAD", 13);
  EXPECT_EQ(FindDataHeader(), 0u);
  EXPECT_EQ(g_dataHeader, kImageOffset + kTagLength);

  // A near miss that runs straight into the tag.
  std::memset(area_.data(), 0, kImageOffset);
  // The byte that breaks the partial match is the first byte of the real tag. A search that threw
  // that byte away would run past the tag.
  std::memcpy(area_.data() + kImageOffset - 13, "RIVORUDE_HEAD", 13);
  EXPECT_EQ(FindDataHeader(), 0u);
  EXPECT_EQ(g_dataHeader, kImageOffset + kTagLength);

  // No tag at all: 1, and nothing selected or pointed at changes.
  std::memset(area_.data(), 0, kImageOffset);
  // The bytes in front are zeroed first, since the partial tag left there is outside what
  // ReparseWith restores. The Snapshot check covers the calendar date as well as the offsets.
  EXPECT_EQ(ReparseWith([&] { area_[kImageOffset] = 'X'; }), 1u);
  EXPECT_EQ(FindDataHeader(), 1u);
  EXPECT_EQ(Snapshot(), good);
}

// Each case damages one thing in a fresh image. Most must be refused with 1 and leave the parse
// state alone; those marked as loading sit just inside a limit or change something the parse does
// not insist on.
TEST_F(DataAreaTest, CorruptImagesAreRejectedWithNothingChanged) {
  const ParseState good = Snapshot();
  const uint16_t girl = Girl();
  // Three bytes before the end: whatever is placed here and needs more than that runs off the
  // image.
  const uint16_t last = static_cast<uint16_t>(kImageEnd - 3);
  auto rec = [](uint32_t i) { return GetPersonRecord(PersonIndex(i)); };
  // The first `entries` entries of the row table at header word w, moved to
  // the very end of the image: a table no longer than that.
  auto shortTable = [&](uint32_t w, uint32_t entries) {
    // An entry takes 4 bytes, so six entries start 24 bytes before the end and a seventh would lie
    // outside. Six item categories load, five do not.
    const uint16_t at = static_cast<uint16_t>(kImageEnd - 4 * entries);
    std::memmove(area_.data() + at, area_.data() + Header(w), 4 * entries);
    Poke16(g_dataHeader + 2 * w, at);
  };
  // Zeros past the sample's last byte and before the event memory: spans
  // put here lie on nothing but each other.
  constexpr uint16_t kFree = 26624;
  // Proves the spare room really is empty, so a refusal in the cases below comes from the spans
  // they place there and not from sample data underneath.
  for (uint32_t i = kFree; i < kFree + 512; ++i) ASSERT_EQ(area_[i], 0) << i;
  auto emptyEquipAt = [&](uint16_t rec, uint16_t at) {
    // The list is six words, 12 bytes, and every one is marked empty, so only its place can be at
    // fault.
    for (uint16_t k = 0; k < 6; ++k) Poke16(at + 2 * k, kEmptySlot);
    SetRecWord(rec, kRecEquip, at);
  };
  struct Case {
    const char* what;
    std::function<void()> edit;
    bool loads = false;  // an image the game can read after all
  };
  const Case cases[] = {
      {"stat rows past the area", [&] { SetRecWord(girl, kRecStatRows, 0x7800); }},
      {"stat rows running off the image", [&] { SetRecWord(girl, kRecStatRows, last); }},
      {"carried count 200", [&] { Poke16(RecWord(girl, kRecItems) + 2, 200); }},
      {"spell count 200", [&] { Poke16(RecWord(girl, kRecSpells) + 2, 200); }},
      {"no room for the daughter's spells", [&] {
         // The count reads 0, which is valid in itself. But spell n is stored at byte 2 + 2n, so
         // the third would end at byte 10, and six bytes hold only the first: room is needed for
         // spells still to be learned.
         std::memset(area_.data() + kImageEnd - 6, 0, 6);
         SetRecWord(girl, kRecSpells, static_cast<uint16_t>(kImageEnd - 6));
       }},
      {"person count 200", [&] { Poke16(g_dataHeader + 2, 200); }},
      {"person table at 0xFFF0", [&] { Poke16(g_dataHeader, 0xFFF0); }},
      {"unterminated name", [&] {
         // With the last three bytes filled, the name meets no NUL before the image ends.
         std::memset(area_.data() + last, 'A', 3);
         SetRecWord(girl, kRecGivenName, last);
       }},
      {"state words without end mark", [&] {
         // Nonzero bytes up to the end leave the scan of the table nothing to stop at.
         std::memset(area_.data() + last, 1, 3);
         Poke16(g_dataDir, last);
       }},
      {"month 13", [&] { std::memcpy(area_.data() + g_currentDateRec, "1670/13/31", 10); }},
      {"start day 32", [&] { std::memcpy(area_.data() + g_startDateRec, "1670/03/32", 10); }},
      {"birthday not a date", [&] {
         // Length and digits are right; the separators alone make it invalid.
         std::memcpy(area_.data() + ParamOf(girl, kParamBirthday), "1659-05-04", 10);
       }},
      {"equipment category 3", [&] { Poke16(RecWord(girl, kRecEquip), 3); }},
      {"equipment index past its rows", [&] {
         // Category 0 is valid here, so the refusal can come only from index 99.
         Poke16(RecWord(girl, kRecEquip), 0);
         Poke16(RecWord(girl, kRecEquip) + 2, 99);
       }},
      {"carried item of no category", [&] {
         // An item list has its count at byte 2, then a category and an index for each item from
         // byte 4 on. The count is set to 1 so that the bad category is actually looked at.
         uint16_t list = RecWord(girl, kRecItems);
         Poke16(list + 2, 1);
         Poke16(list + 4, 9);
       }},
      {"stat row count word 19", [&] { SetRecWord(girl, kRecStatCount, 19); }, true},
      {"parameter row count word 0", [&] { SetRecWord(girl, kRecParamCount, 0); }, true},
      {"21 jobs", [&] { Poke16(Header(6) + 2, 21); }, true},
      {"jobs running off the image", [&] { Poke16(Header(6), static_cast<uint16_t>(kImageEnd - 30)); }},
      {"six item categories", [&] { shortTable(2, 6); }, true},
      {"five item categories", [&] { shortTable(2, 5); }},
      {"carried category 6 of a six-entry table", [&] {
         // Six entries cover categories 0 to 5, which makes 6 the first one without rows. The
         // limit follows the table found in the image, not a fixed number.
         shortTable(2, 6);
         uint16_t list = RecWord(girl, kRecItems);
         Poke16(list + 2, 1);
         Poke16(list + 4, 6);
         Poke16(list + 6, 0);
       }},
      {"one activity kind", [&] { shortTable(6, 1); }, true},
      {"activity table cut in its first entry", [&] {
         // Two bytes are left where an entry needs four.
         Poke16(g_dataHeader + 2 * 6, static_cast<uint16_t>(kImageEnd - 2));
       }},
      {"no title, speech or reaction texts", [&] {
         // An offset of 0 stands for a text that is absent, and the image still loads.
         SetRecWord(girl, kRecTitle, 0);
         SetRecWord(girl, kRecSpeech, 0);
         Poke16(RecWord(girl, kRecReactions), 0);
       }, true},
      {"item rows off the image", [&] { Poke16(Header(2) + 4 * 4, last); }},
      {"grid date slot off the image", [&] { Poke16(Peek16(g_gridDir), 0xFFFF); }},
      // Spans that lie inside the image but on each other: a month's play
      // would write one over the other.
      {"record 18's stat rows moved 5 bytes short of its parameter rows", [&] {
         // Both spans fit in the image, but the stat rows reach into the parameter rows after five
         // bytes.
         SetRecWord(rec(18), kRecStatRows, static_cast<uint16_t>(Params(rec(18)) - 5));
       }},
      {"two records on one set of stat rows", [&] { SetRecWord(rec(2), kRecStatRows, Rows(rec(3))); }},
      {"stat rows over the person table", [&] { SetRecWord(rec(5), kRecStatRows, g_personTable); }},
      {"stat rows over the state words", [&] { SetRecWord(rec(5), kRecStatRows, g_stateWords); }},
      {"the daughter's item list shared", [&] { SetRecWord(girl, kRecItems, RecWord(rec(1), kRecItems)); }},
      {"an equipment list inside an item list", [&] {
         SetRecWord(rec(2), kRecEquip, static_cast<uint16_t>(RecWord(rec(1), kRecItems) + 8));
       }},
      {"the daughter's birthday shared", [&] {
         // The daughter's birthday must be her own; the next case shows that two other persons may
         // share one.
         SetParamOf(girl, kParamBirthday, ParamOf(rec(1), kParamBirthday));
       }},
      {"two others sharing one birthday and one spell list", [&] {
         SetParamOf(rec(2), kParamBirthday, ParamOf(rec(1), kParamBirthday));
         SetRecWord(rec(26), kRecSpells, RecWord(rec(1), kRecSpells));
       }, true},
      {"an equipment list on the last byte of an item list", [&] {
         // The item list here is empty, as the room is all zeros, yet its full kItemListBytes
         // count as taken. One shared byte is enough for a refusal.
         SetRecWord(rec(1), kRecItems, kFree);
         emptyEquipAt(rec(2), kFree + kItemListBytes - 1);
       }},
      {"an equipment list right after an item list", [&] {
         // One byte further on, the spans touch without overlapping, and the image loads.
         SetRecWord(rec(1), kRecItems, kFree);
         emptyEquipAt(rec(2), kFree + kItemListBytes);
       }, true},
      {"two others' item lists four bytes apart", [&] {
         // Unlike birthdays and spell lists, item lists may not overlap for other persons either.
         SetRecWord(rec(1), kRecItems, kFree);
         SetRecWord(rec(2), kRecItems, kFree + 4);
       }},
      // The name entry writes the daughter's names up to their rooms: the
      // text and the NUL bytes after it, at most 7 and 9 bytes.
      {"the daughter's family name on her stat rows", [&] { SetRecWord(girl, kRecFamilyName, Rows(girl)); }},
      {"stat rows in the room of the daughter's given name", [&] {
         // The given name reads as empty here, but its whole room is reserved for a later entry,
         // down to the last byte.
         SetRecWord(girl, kRecGivenName, kFree);
         SetRecWord(girl, kRecStatRows, kFree + kGivenNameRoom - 1);
       }},
      {"stat rows right after the room of the daughter's given name", [&] {
         SetRecWord(girl, kRecGivenName, kFree);
         SetRecWord(girl, kRecStatRows, kFree + kGivenNameRoom);
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.loads) {
      EXPECT_EQ(ReparseWith(c.edit), 0u);
      // An accepted edit may have moved the global offsets. Parsing the clean image brings them
      // back, so that the next edit and the comparison with `good` start from the right places.
      ReparseWith([] {});
      continue;
    }
    EXPECT_EQ(ReparseWith(c.edit), 1u);
    EXPECT_EQ(Snapshot(), good);
  }
  // The refusals leave nothing behind that would stop a good image from loading.
  EXPECT_EQ(ReparseWith([] {}), 0u);
}

TEST_F(DataAreaTest, NewGameLoadSeedsRowSixteenAndALoadKeepsIt) {
  qvtest::ResetHeadless();
  g_dataArea = area_.data();  // the reset let the fixture's area go
  std::string dir = qvtest::MakeTempDir("game");
  std::filesystem::create_directories(dir + "data");
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "data/Window1.com", image_.data(), image_.size()));
  std::string savedBase = g_baseDir;
  g_baseDir = dir;
  // Another person is selected first, so the checks below show that the load itself goes back to
  // person 0.
  SelectPerson(PersonIndex(5));
  ASSERT_EQ(LoadNewGameData(), 0u);
  EXPECT_EQ(g_daughterIndex.value(), 0u);
  EXPECT_EQ(g_daughter, g_personTable);
  EXPECT_EQ(ParamOf(Girl(), kParamAge), 10u);  // born 1659/05/04, now 1670/03/31
  EXPECT_STREQ(AreaText(ParamOf(Girl(), kParamSign)), AreaText(GetStateWord(89)));
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    // Seeding fills both words of the kSpread row from word 2 of the kGrit row, for every person.
    EXPECT_EQ(Stat(rec, kSpread, 1), Stat(rec, kGrit, 2)) << i;
    EXPECT_EQ(Stat(rec, kSpread, 2), Stat(rec, kGrit, 2)) << i;
  }

  // A save is the image as it stands; loading it parses without seeding.
  SetStat(Girl(), kSpread, 77);
  std::vector<uint8_t> save(area_.begin() + kImageOffset, area_.begin() + kImageEnd);
  // A new game is loaded in between, which seeds the row afresh. The 77 found afterwards can
  // therefore only come from the saved bytes.
  ASSERT_EQ(LoadNewGameData(), 0u);
  std::memcpy(area_.data() + kImageOffset, save.data(), save.size());
  ASSERT_EQ(ParseDataArea(), 0u);
  EXPECT_EQ(Stat(Girl(), kSpread, 1), 77u);

  // Missing: 2 with the missing-file message and a cleared area; invalid: 1
  // with a message.
  qvtest::Host().boxes.clear();
  std::filesystem::remove(dir + "data/Window1.com");
  EXPECT_EQ(LoadNewGameData(), 2u);
  EXPECT_EQ(area_[kImageOffset], 0);
  EXPECT_EQ(qvtest::Host().boxes.size(), 1u);
  std::vector<uint8_t> bad = image_;
  // A broken first byte of the tag gives a file that can be read but not parsed: code 1, where a
  // missing file gives 2.
  bad[0] = 'X';
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "data/Window1.com", bad.data(), bad.size()));
  EXPECT_EQ(LoadNewGameData(), 1u);
  EXPECT_EQ(qvtest::Host().boxes.size(), 2u);
  // An image longer than the area holds is refused whole.
  bad = image_;
  bad.push_back(0);
  ASSERT_TRUE(plat::WriteFileAtomic(dir + "data/Window1.com", bad.data(), bad.size()));
  EXPECT_EQ(LoadNewGameData(), 2u);
  EXPECT_EQ(area_[kImageOffset], 0);
  EXPECT_EQ(qvtest::Host().boxes.size(), 3u);
  g_baseDir = savedBase;
}

TEST_F(DataAreaTest, ClearDataAreaClearsTheWholeImage) {
  // The last byte is set first, so a clear that stopped short of the image's end would show.
  area_[kImageEnd - 1] = 0x55;
  ClearDataArea();
  EXPECT_EQ(area_[kImageEnd - 1], 0);
  EXPECT_EQ(area_[kImageOffset], 0);
}

TEST_F(DataAreaTest, JobListKeepsRowsUpToTheLevelInTableOrder) {
  ListActivityRows(0, 12);
  std::vector<uint16_t> kept(g_candIndex, g_candIndex + g_candCount);
  // The rows kept need not be neighbours: 4 to 7 are passed over here. g_candIndex therefore holds
  // table positions, and a row's offset comes from that position, not from its place in the list.
  EXPECT_EQ(kept, (std::vector<uint16_t>{0, 1, 2, 3, 8, 9}));
  for (uint16_t i = 0; i < g_candCount; ++i)
    EXPECT_EQ(g_candRow[i], g_listBase + kActivityRowBytes * g_candIndex[i]);
  ListActivityRows(0, 9);
  EXPECT_EQ(g_candCount, 0u);
  ListActivityRows(0, 17);
  EXPECT_EQ(g_candCount, 12u);

  // Starts at 1 so the 0 written on failure can be seen. The table has 12 jobs, so 11 is the last
  // valid index and 12 the first refused; a kind past the last is refused the same way.
  uint16_t row = 1;
  EXPECT_EQ(GetActivityRow(0, 12, &row), 1u);
  EXPECT_EQ(row, 0u);
  EXPECT_EQ(GetActivityRow(0, 11, &row), 0u);
  EXPECT_STREQ(AreaText(Peek16(row)), AreaText(GetStateWord(63)));
  EXPECT_EQ(GetActivityRow(kActivityKindCount, 0, &row), 1u);
}

TEST_F(DataAreaTest, EachListKeepsThePageOfItsRows) {
  struct Case {
    bool items;
    uint32_t category;
    const char* title;
    uint32_t fields, words;
  } const cases[] = {
      {true, 1, "防具‧盔", 6, kItemRowBytes / 2},
      {true, 7, "技", 6, kItemRowBytes / 2},
      {true, 9, "", 6, kItemRowBytes / 2},
      {false, 0, "工作", 10, kActivityRowBytes / 2},
  };
  for (const Case& c : cases) {
    if (c.items) {
      ListItemCategory(c.category);
    } else {
      ListActivityRows(c.category, 12);
    }
    ASSERT_NE(g_listDesc, nullptr);
    // List titles are held in Big5, so the UTF-8 literal is converted before comparing.
    EXPECT_STREQ(g_listDesc->title, plat::Utf8ToBig5(c.title).value().c_str()) << c.category;
    EXPECT_EQ(g_listDesc->fieldCount, c.fields);
    EXPECT_EQ(g_listDesc->rowWords, c.words);
    uint32_t words = 0;
    // Adds up the words each field takes. A wrong field kind would shift every field after it, and
    // the total would no longer match the row.
    for (uint32_t i = 0; i < g_listDesc->fieldCount; ++i) words += FieldWords(g_listDesc->fields[i].kind);
    EXPECT_EQ(words, c.words) << "the fields take the whole row";
  }
}

TEST_F(DataAreaTest, MenuListTakesTwentyTextsAndOverwritesTheLast) {
  PlainMenuItemList menu;
  SetMenuItemList(&menu);
  ListItemCategory(4);
  // Puts the listed items' names into the menu, one for each candidate.
  ScanCandidateList(0);
  ASSERT_EQ(menu.Count(), g_candCount);
  EXPECT_STREQ(menu.Item(0), AreaText(GetStateWord(41)));
  static const char* kTexts[21] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10",
                                   "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};
  menu.SetCount(0);
  // The list is full after twenty texts. The twenty-first replaces the last one, so position 19
  // ends up with "20" while position 18 keeps its text.
  for (const char* t : kTexts) AddMenuItem(t);
  EXPECT_EQ(menu.Count(), 20u);
  EXPECT_STREQ(menu.Item(18), "18");
  EXPECT_STREQ(menu.Item(19), "20");
}

TEST_F(DataAreaTest, TalkGuardAllowsOneTalkPerMonthAcrossTheYear) {
  ASSERT_EQ(g_calendar.month, 3u);
  // 1 allows the talk and records it; 2 refuses it.
  EXPECT_EQ(MonthlyOnceGuard(2), 1u);
  EXPECT_EQ(MonthlyOnceGuard(2), 2u);
  AdvanceCurrentDateQuiet();  // 04/01
  EXPECT_EQ(MonthlyOnceGuard(2), 1u);
  // No talk from May to March; the next April talk is still allowed.
  for (int d = 0; d < 365; ++d) AdvanceCurrentDateQuiet();
  ASSERT_EQ(g_calendar.month, 4u);
  ASSERT_EQ(g_calendar.year, 1671u);
  EXPECT_EQ(MonthlyOnceGuard(2), 1u);
  EXPECT_EQ(MonthlyOnceGuard(2), 2u);
  // A talk with another argument in between lets 2 through again within the same month: what
  // counts is the latest talk.
  EXPECT_EQ(MonthlyOnceGuard(1), 1u);
  EXPECT_EQ(MonthlyOnceGuard(2), 1u);
  EXPECT_EQ(MonthlyOnceGuard(7), 1u);
}

TEST_F(DataAreaTest, SpellsAreLearnedOneToThree) {
  const uint16_t girl = Girl();
  // Numbers outside 1 to 3 are ignored, and the count stays 0.
  LearnSpell(girl, 4);
  LearnSpell(girl, 0);
  EXPECT_EQ(GetSpellCount(girl), 0u);
  // Learning spell 2 directly raises the count to 2, with spell 1 filled in below it. The second
  // entry lies at byte 2 + 2 * 2 = 6.
  LearnSpell(girl, 2);
  EXPECT_EQ(GetSpellCount(girl), 2u);
  EXPECT_EQ(Peek16(RecWord(girl, kRecSpells) + 6), GetStateWord(49));
  PlainMenuItemList menu;
  SetMenuItemList(&menu);
  SpellsToMenu(girl);
  EXPECT_EQ(menu.Count(), 2u);
  EXPECT_STREQ(menu.Item(1), AreaText(GetStateWord(49)));
}

TEST_F(DataAreaTest, StateWordsAndItemLookups) {
  // Starts at 9 so both results can be seen to be written: 58 when found, 0 when not.
  uint16_t index = 9;
  EXPECT_EQ(FindStateWord(GetStateWord(58), &index), 1u);
  EXPECT_EQ(index, 58u);
  EXPECT_EQ(FindStateWord(0x1234, &index), 0u);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(IsStateWord(104, GetStateWord(104)), 1u);

  uint16_t row = 0;
  // The category must match too: the same state word is found among the rows of category 5 but not
  // of 4, where the row offset is set to 0.
  ASSERT_EQ(FindItemByStateWord(80, 5, &index, &row), 1u);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(Peek16(row), GetStateWord(80));
  EXPECT_EQ(FindItemByStateWord(80, 4, &index, &row), 0u);
  EXPECT_EQ(row, 0u);

  // A text offset that runs off the area reads as empty.
  Poke16(g_stateWords + 2 * 5, static_cast<uint16_t>(kDataAreaSize - 1));
  area_[kDataAreaSize - 1] = 'x';
  EXPECT_STREQ(GetStateText(5), "");
}

TEST_F(DataAreaTest, CarriedItemListsAndCandidates) {
  const uint16_t girl = Girl();
  // Three items go in at positions 0 to 2, with the first and last alike. The checks that follow
  // rely on this order.
  ASSERT_EQ(AddInventoryItem(girl, 4, 2), 0u);
  ASSERT_EQ(AddInventoryItem(girl, 0, 1), 0u);
  ASSERT_EQ(AddInventoryItem(girl, 4, 2), 0u);
  ListCarriedItemsOfCategory(girl, 4);
  ASSERT_EQ(g_candCount, 2u);
  // Filtering by category keeps each item's place in the carried list: the second match sits at
  // position 2, not 1.
  EXPECT_EQ(g_candPosition[1], 2u);
  ResolveCandidateRows();
  EXPECT_EQ(g_candRow[0], GetItemRow(4, 2));
  ListCarriedItems(girl);
  EXPECT_EQ(FindCandidate(0, 1), 1u);
  EXPECT_EQ(g_candFound, 1u);
  EXPECT_EQ(FindCandidate(0, 2), 0u);
  uint16_t cat = 0, index = 0;
  // Position 0 holds the item that appears again at position 2. Position 1 has no double, but its
  // category and index are still reported, replacing the 4 left by the first call.
  EXPECT_EQ(IsCarriedTwice(girl, 0, &cat, &index), 1u);
  EXPECT_EQ(cat, 4u);
  EXPECT_EQ(IsCarriedTwice(girl, 1, &cat, &index), 0u);
  EXPECT_EQ(cat, 0u);
  EXPECT_EQ(index, 1u);
}

}  // namespace
