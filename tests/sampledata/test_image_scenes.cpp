// What the town, lesson, adventure, festival and day-of-fate scenes read
// from the new-game image is there, with values on both sides of the edges
// those scenes test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "platform/big5.h"
#include "sim/data_area.h"
#include "sim/row_lists.h"
#include "window1_fixture.h"

namespace {

constexpr uint32_t kShopCategories[] = {0, 1, 2, 4};

struct NameKey {
  const char* key;
  uint32_t buyBytes;  // compared when buying (past the key: its terminator too)
};
// The shopkeeper's name keys, in the order he tries them.
const NameKey kNameKeys[] = {
    {"小", 2},   {"木", 2}, {"釘", 2}, {"短", 2}, {"長", 2}, {"戰", 2}, {"日", 2},
    {"皮帽", 4}, {"鐵盔", 4}, {"鐵面", 4}, {"皮甲", 4}, {"鎖", 2}, {"鐵甲", 6}, {"比", 2},
    {"藥", 2},   {"布", 2}, {"鐵製屐", 6}, {"書", 2}, {"詩", 2}, {"茶", 2}, {"洋", 2},
};

// The key whose voice the shopkeeper plays for a Big5 name, or -1.
int KeyOf(const char* name, bool buying) {
  for (int k = 0; k < static_cast<int>(std::size(kNameKeys)); ++k) {
    std::string key = plat::Utf8ToBig5(kNameKeys[k].key).value();
    size_t n = buying ? kNameKeys[k].buyBytes : key.size();
    if (std::strncmp(name, key.c_str(), n) == 0) return k;
  }
  return -1;
}

class SceneData : public Window1Image {
 protected:
  void SetUp() override {
    Window1Image::SetUp();
    ASSERT_EQ(ParseDataArea(), 0u);
    ASSERT_GE(g_personCount, 54u);
  }
  // The full name as the game prints it: given name, "‧", family name.
  static std::string FullName(uint16_t rec) {
    const std::string family = AreaText(RecWord(rec, kRecFamilyName));
    return AreaText(RecWord(rec, kRecGivenName)) + (family.empty() ? "" : B5("‧") + family);
  }
  static std::vector<uint16_t> Spells(uint16_t rec) {
    std::vector<uint16_t> out;
    uint16_t list = RecWord(rec, kRecSpells);
    for (uint32_t k = 0; k < Peek16(list + 2); ++k) out.push_back(Peek16(list + 4 + 2 * k));
    return out;
  }
};

TEST_F(SceneData, ShopGoodsCoverEveryKeyPriceAndNote) {
  std::set<int> buyKeys, sellKeys;
  std::set<uint16_t> prices, ids;
  bool unusedPair = false, sellOnly = false, noKey = false;
  uint32_t withoutIcon = 0;
  const std::string dash = B5("－");
  for (uint32_t cat : kShopCategories) {
    SCOPED_TRACE(cat);
    ASSERT_GT(RowTableCount(g_itemRowTable, cat), 0u);
    ASSERT_LE(RowTableCount(g_itemRowTable, cat), kMaxCandidates);
    for (uint32_t i = 0; i < RowTableCount(g_itemRowTable, cat); ++i) {
      uint16_t row = GetItemRow(cat, i);
      const char* name = AreaText(Peek16(row));
      EXPECT_TRUE(TextInImage(Peek16(row + 16)) && AreaText(Peek16(row + 16))[0]) << Utf8(Peek16(row));
      prices.insert(Peek16(row + 2));
      ids.insert(Peek16(row));
      int buy = KeyOf(name, true), sell = KeyOf(name, false);
      buyKeys.insert(buy);
      sellKeys.insert(sell);
      sellOnly |= buy < 0 && sell >= 0;
      noKey |= sell < 0;
      uint32_t effects = 0;
      for (uint32_t p = 0; p < 3; ++p) {
        const bool unused = std::string(AreaText(Peek16(row + 4 + 4 * p))).rfind(dash, 0) == 0;
        unusedPair |= unused;
        effects += !unused;
      }
      // A panel has room for the name, the price and two effects.
      EXPECT_LE(effects, 2u) << Utf8(Peek16(row));
      bool ownIcon = false;
      for (uint32_t w = 26; w <= 47; ++w) ownIcon |= w != 40 && GetStateWord(w) == Peek16(row);
      withoutIcon += !ownIcon;
    }
    // The default icon at most once a list, so no two goods look alike.
    EXPECT_LE(withoutIcon, 1u);
    withoutIcon = 0;
  }
  for (int k = 0; k < static_cast<int>(std::size(kNameKeys)); ++k) {
    EXPECT_EQ(buyKeys.count(k), 1u) << "no buy voice for " << kNameKeys[k].key;
    EXPECT_EQ(sellKeys.count(k), 1u) << "no sell voice for " << kNameKeys[k].key;
  }
  // The item panel's icons 1 to 21 belong to state words 26 to 39 and 41 to
  // 47: each is the id of goods on sale.
  for (uint32_t w = 26; w <= 47; ++w)
    if (w != 40) {
      EXPECT_EQ(ids.count(GetStateWord(w)), 1u) << "state word " << w;
    }
  EXPECT_TRUE(sellOnly) << "a name that goes on after 鐵甲";
  EXPECT_TRUE(noKey) << "a name with no key";
  EXPECT_TRUE(unusedPair);
  EXPECT_TRUE(prices.count(1));
  uint32_t odd = 0;
  for (uint16_t p : prices) odd += p % 2;
  EXPECT_GE(odd, 3u);
}

// A scene that goes on after a text of ours with a mark of its own: the
// text ends in none, or the line shows two together, as in
// "替人洗衣。，打工的工資是".
TEST_F(SceneData, TextsAScenesMarkFollowsEndWithoutOne) {
  const char* const marks[] = {"，", "。", "、", "；", "：", "？", "！", "‧", "…", "‥", "～"};
  std::vector<uint16_t> jobs, descriptions, goods, notes, speeches;
  for (uint32_t i = 0; i < RowTableCount(g_activityRowTable, 0); ++i) {
    uint16_t row = 0;
    GetActivityRow(0, i, &row);
    jobs.push_back(Peek16(row));
    descriptions.push_back(Peek16(row + 28));
  }
  for (uint32_t cat : kShopCategories)
    for (uint32_t i = 0; i < RowTableCount(g_itemRowTable, cat); ++i) {
      goods.push_back(Peek16(GetItemRow(cat, i)));
      notes.push_back(Peek16(GetItemRow(cat, i) + 16));
    }
  // The tournament's opponents: the fighters and its filler.
  for (uint32_t i : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u, 20u,
                     21u, 22u, 23u, 51u})
    speeches.push_back(RecWord(GetPersonRecord(PersonIndex(i)), kRecSpeech));
  struct Follow {
    const char* scene;
    const char* after;  // the scene's words after the text
    std::vector<uint16_t> texts;
  };
  const Follow table[] = {
      {"the job's wage line", "：", jobs},
      {"the job's wage line", "，打工的工資是", descriptions},
      {"the shopkeeper's talk of an item", "。」啊～", notes},
      {"the sale", "，買下來了。", goods},
      {"the tournament's announcement", "‧", speeches},
      {"the lesson's heading", "‧", {GetStateWord(65), GetStateWord(66)}},
  };
  for (const Follow& f : table)
    for (uint16_t text : f.texts) {
      const std::string utf8 = Utf8(text);
      for (const char* mark : marks)
        EXPECT_FALSE(utf8.ends_with(mark)) << f.scene << ": " << utf8 << f.after;
    }
}

TEST_F(SceneData, NoOneCarriesOrWearsAnythingAndTheMemoryIsClear) {
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    EXPECT_EQ(Peek16(RecWord(rec, kRecItems) + 2), 0u) << i;
    for (uint32_t slot = 0; slot < 3; ++slot) {
      EXPECT_EQ(Peek16(RecWord(rec, kRecEquip) + 4 * slot), kEmptySlot) << i;
      EXPECT_EQ(Peek16(RecWord(rec, kRecEquip) + 4 * slot + 2), kEmptySlot) << i;
    }
  }
  // The daughter's lists are her own: nothing she buys or learns reaches another record.
  const uint16_t girl = GetPersonRecord(PersonIndex(0));
  for (uint32_t i = 1; i < g_personCount; ++i)
    for (uint32_t w : {kRecItems, kRecSpells, kRecEquip})
      EXPECT_NE(RecWord(GetPersonRecord(PersonIndex(i)), w), RecWord(girl, w)) << i << " " << w;
  for (uint32_t i = kJobEventsOffset; i <= kTalkMonthOffset; ++i) EXPECT_EQ(area_[i], 0) << i;
}

// Every edge that a scene tests on reputation or elegance has a record just
// below it and one at it, so a test can take either as the daughter's value.
TEST_F(SceneData, ReputationAndEleganceLieOnBothSidesOfEveryEdge) {
  struct Edges {
    const char* scene;
    uint32_t row;
    std::vector<uint16_t> at;
  };
  const Edges table[] = {
      {"rumours' fame classes", kReputation, {10, 20, 40, 60, 80, 100}},
      {"tiers of the day of fate", kReputation, {50, 100, 400, 800}},
      {"castle's audience levels", kElegance, {40, 60, 120, 240, 400, 600}},
  };
  for (const Edges& e : table) {
    std::set<uint16_t> values;
    for (uint32_t i = 0; i < g_personCount; ++i)
      values.insert(StatOf(GetPersonRecord(PersonIndex(i)), e.row));
    for (uint16_t edge : e.at) {
      EXPECT_EQ(values.count(edge - 1), 1u) << e.scene << ": below " << edge;
      EXPECT_EQ(values.count(edge), 1u) << e.scene << ": at " << edge;
    }
  }
  // Reputation only rises: the daughter starts in the lowest tier of the
  // day of fate (below 50), so that a game can end in any of them.
  uint16_t fame = StatOf(GetPersonRecord(PersonIndex(0)), kReputation);
  EXPECT_LT(fame, 50u);
}

TEST_F(SceneData, RecordsOfEveryCastHaveWhatTheirScenesShow) {
  struct Cast {
    const char* name;
    uint32_t first, last;
    bool familyName;
  };
  const Cast table[] = {
      {"fighters", 1, 23, true},
      {"enemies", 24, 33, false},
      {"contestants", 34, 50, true},
      {"instructors", 51, 53, true},
  };
  for (const Cast& c : table) {
    for (uint32_t i = c.first; i <= c.last; ++i) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(i));
      uint16_t rec = GetPersonRecord(PersonIndex(i));
      EXPECT_EQ(AreaText(RecWord(rec, kRecFamilyName))[0] != 0, c.familyName);
      EXPECT_NE(AreaText(RecWord(rec, kRecGivenName))[0], 0);
      EXPECT_NE(AreaText(RecWord(rec, kRecSpeech))[0], 0);
      uint16_t reactions = RecWord(rec, kRecReactions);
      EXPECT_NE(AreaText(Peek16(reactions))[0], 0);
      EXPECT_NE(AreaText(Peek16(reactions + 2))[0], 0);
      // The stored level is the one the experience gives: loading raised none.
      uint16_t level = RecWord(rec, kRecLevel), exp = StatOf(rec, kExperience);
      EXPECT_GE(level, c.first == 34 ? 0u : 1u);
      EXPECT_LE(10u * level * (level + 1), exp);
      EXPECT_GT(10u * (level + 1) * (level + 2), exp);
    }
  }
  // The instructors rise in level; record 51 is also the tournament's filler.
  EXPECT_LT(RecWord(GetPersonRecord(PersonIndex(51)), kRecLevel),
            RecWord(GetPersonRecord(PersonIndex(52)), kRecLevel));
  EXPECT_LT(RecWord(GetPersonRecord(PersonIndex(52)), kRecLevel),
            RecWord(GetPersonRecord(PersonIndex(53)), kRecLevel));
}

TEST_F(SceneData, EnemiesCarryMoneyAndEveryOpponentSpell) {
  std::set<uint16_t> used;
  uint16_t lastLevel = 0;
  for (uint32_t i = 24; i <= 33; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    EXPECT_GT(ParamOf(rec, kParamMoney), 0u) << i;
    EXPECT_GE(RecWord(rec, kRecLevel), lastLevel) << i;
    lastLevel = RecWord(rec, kRecLevel);
    // An attack spell costs 20 MP, which a full MP must cover.
    if (!Spells(rec).empty()) {
      EXPECT_GE(StatOf(rec, kMp), 20u) << i;
    }
    for (uint16_t spell : Spells(rec)) {
      uint16_t index = 0;
      ASSERT_TRUE(FindStateWord(spell, &index)) << i;
      EXPECT_TRUE(index >= 110 && index <= 115) << i << " knows state word " << index;
      used.insert(index);
    }
  }
  EXPECT_EQ(used.size(), 6u) << "spells 4 to 9 each known by some enemy";
  // Her spells and theirs have texts of their own, so a spell is known by its text.
  std::set<std::string> texts;
  for (uint32_t w : {48u, 49u, 50u, 110u, 111u, 112u, 113u, 114u, 115u})
    EXPECT_TRUE(texts.insert(GetStateText(w)).second) << w;
}

TEST_F(SceneData, ContestantsSpanTheFigureAndNoNameStartsAnother) {
  bool below = false, above = false;
  std::vector<std::string> names{FullName(GetPersonRecord(PersonIndex(0)))}, given{""};
  for (uint32_t i = 34; i <= 50; ++i) {
    uint16_t rec = GetPersonRecord(PersonIndex(i));
    below |= ParamOf(rec, kParamBody7) < 100;
    above |= ParamOf(rec, kParamBody7) > 100;
    EXPECT_GT(ParamOf(rec, kParamAge), 0u) << i;
    EXPECT_NE(ParamOf(rec, kParamSign), 0u) << i;
    EXPECT_NE(ParamOf(rec, kParamBlood), 0u) << i;
    names.push_back(FullName(rec));
    given.push_back(AreaText(RecWord(rec, kRecGivenName)));
  }
  EXPECT_TRUE(below && above);
  // The voice layer finds the queen by the entrant whose given name starts
  // her printed name: no other girl's, and not the daughter's.
  for (size_t a = 1; a < names.size(); ++a)
    for (size_t b = 0; b < names.size(); ++b)
      if (a != b) {
        EXPECT_NE(names[b].rfind(given[a], 0), 0u)
            << plat::Big5ToUtf8(given[a]) << " starts " << plat::Big5ToUtf8(names[b]);
      }
}

// The people who meet at one event tell apart at a glance: no two of their
// names, given or family, have a character in the same place or two in
// common (the same characters in another order read alike too), and none
// stands inside another.
TEST_F(SceneData, ThePeopleOfOneEventHaveNamesThatDifferAtAGlance) {
  struct Event {
    const char* name;
    std::vector<uint32_t> people;
  };
  std::vector<uint32_t> bracket(23), contest(17);
  std::iota(bracket.begin(), bracket.end(), 1u);
  bracket.push_back(51);  // the filler, in her place when she does not enter
  std::iota(contest.begin(), contest.end(), 34u);
  const Event events[] = {{"the bracket", bracket}, {"the contest", contest}, {"the lessons", {51, 52, 53}}};
  // A Big5 text's characters, one or two bytes each.
  const auto characters = [](const std::string& text) {
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
      const size_t n = static_cast<uint8_t>(text[i]) >= 0x81 && i + 1 < text.size() ? 2 : 1;
      out.push_back(text.substr(i, n));
      i += n;
    }
    return out;
  };
  for (const Event& e : events)
    for (size_t a = 0; a < e.people.size(); ++a)
      for (size_t b = a + 1; b < e.people.size(); ++b) {
        const uint16_t ra = GetPersonRecord(PersonIndex(e.people[a]));
        const uint16_t rb = GetPersonRecord(PersonIndex(e.people[b]));
        SCOPED_TRACE(std::string(e.name) + ": " + plat::Big5ToUtf8(FullName(ra)) + " and " +
                     plat::Big5ToUtf8(FullName(rb)));
        for (uint32_t wa : {kRecGivenName, kRecFamilyName})
          for (uint32_t wb : {kRecGivenName, kRecFamilyName}) {
            const std::string x = AreaText(RecWord(ra, wa)), y = AreaText(RecWord(rb, wb));
            const std::string both = plat::Big5ToUtf8(x) + " and " + plat::Big5ToUtf8(y);
            const std::vector<std::string> cx = characters(x), cy = characters(y);
            for (size_t i = 0; i < std::min(cx.size(), cy.size()); ++i)
              EXPECT_NE(cx[i], cy[i]) << both << ": the same character in place " << i;
            uint32_t common = 0;
            for (const std::string& c : std::set<std::string>(cx.begin(), cx.end()))
              common += std::find(cy.begin(), cy.end(), c) != cy.end();
            EXPECT_LE(common, 1u) << both << ": characters in common";
            const bool inside = std::search(cx.begin(), cx.end(), cy.begin(), cy.end()) != cx.end() ||
                                std::search(cy.begin(), cy.end(), cx.begin(), cx.end()) != cy.end();
            EXPECT_FALSE(inside) << both << ": one inside the other";
          }
      }
}

TEST_F(SceneData, ParameterRowsSayHowTheyAreShown) {
  // kind, style: texts, the birthday as a date, age, body values, money.
  const uint16_t expected[9][2] = {{2, 0}, {2, 0}, {2, 0}, {3, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 4}, {4, 5}};
  for (uint32_t i = 0; i < g_personCount; ++i) {
    uint16_t params = RecWord(GetPersonRecord(PersonIndex(i)), kRecParamRows);
    for (uint32_t r = 0; r < kParamRowCount; ++r) {
      EXPECT_EQ(Peek16(params + kParamRowBytes * r + 2), expected[r][0]) << i << " " << r;
      EXPECT_EQ(Peek16(params + kParamRowBytes * r + 4), expected[r][1]) << i << " " << r;
      // Texts and the date are shown up to their terminator.
      if (expected[r][0] == 2 || expected[r][0] == 3) {
        EXPECT_TRUE(TextInImage(ParamValue(params, r))) << i << " " << r;
      }
      if (expected[r][0] == 3) {
        EXPECT_EQ(std::strlen(AreaText(ParamValue(params, r))), 10u) << i;
      }
    }
  }
}

}  // namespace
