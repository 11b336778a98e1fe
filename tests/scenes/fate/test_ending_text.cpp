// The ending-text player on small scripts of the tests' own: the section
// order by tier, the waits and pictures on virtual time, Esc, and the
// faults of a file (a missing tag, too large, packed, a long page).
#include <deque>
#include <map>

#include "app/frame.h"
#include "platform/clock.h"
#include "scenes/ending_fixture.h"
#include "support/live_voices.h"
#include "ui/ending_script.h"
#include "ui/menus.h"

namespace qvtest {
namespace {

// Every section holds one line naming its tag and ending its page, unless
// given.
std::string Sections(const std::map<std::string, std::vector<std::string>>& own,
                     const std::vector<std::string>& leaveOut = {}) {
  std::vector<std::string> lines;
  char tag[8];
  for (int k = 1; k <= 41; ++k) {
    std::snprintf(tag, sizeof tag, k <= 11 ? "CM%03d" : "HN%03d", k <= 11 ? k : k - 11);
    bool skip = false;
    for (const std::string& l : leaveOut) skip = skip || l == tag;
    if (skip) continue;
    lines.push_back(tag);
    auto it = own.find(tag);
    if (it != own.end()) {
      for (const std::string& l : it->second) lines.push_back(l);
    } else {
      lines.push_back(std::string(tag) + "/10");
    }
    lines.push_back("$");
  }
  std::string out;
  for (const std::string& l : lines) out += B5s(l.c_str()) + "\r\n";
  return out;
}

class EndingTextPlayer : public EndingFixture {};

TEST_F(EndingTextPlayer, PlaysTheOpeningTheTiersSectionsAndTheEndingsOwn) {
  struct Case {
    uint16_t tier, ending;
    std::vector<std::string> tags;
  };
  const Case cases[] = {
      {1, 1, {"CM001", "CM002", "HN001", "CM003"}},
      {2, 6, {"CM001", "CM004", "HN006", "CM005"}},
      {3, 16, {"CM001", "CM006", "HN016", "CM007"}},
      {4, 17, {"CM001", "CM008", "HN017", "CM009"}},
      {5, 30, {"CM001", "HN030", "CM010"}},  // no first section in tier 5
  };
  WriteScript(Sections({}));
  for (const Case& c : cases) {
    const Trace t = RunEnding(c.tier, c.ending);
    EXPECT_EQ(Texts(t), c.tags) << "tier " << c.tier;
  }
}

TEST_F(EndingTextPlayer, WaitsPicturesAndPagesOnVirtualTime) {
  WriteScript(Sections({{"CM001", {"&1", "開場一", "開場二/30", "開場三/5", "開場四/5"}},
                        {"HN024", {"&3", "她成為了農婦。", "&0", "又過了一年。/10"}}}));
  RecordedCalls().clear();
  const Trace t = RunEnding(5, 24);
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"開場一", "開場二", "開場三", "開場四", "她成為了農婦。",
                                                "又過了一年。", "CM010"}));
  const Shown* two = Find(t, "開場二");
  const Shown* three = Find(t, "開場三");
  const Shown* four = Find(t, "開場四");
  ASSERT_TRUE(two && three && four);
  EXPECT_EQ(two->line, 1);
  EXPECT_EQ(three->line, 0);  // "/" ended the page
  EXPECT_EQ(three->tick, two->tick + 18);
  // The next "/" waits for the 30 ticks armed by the last one.
  EXPECT_EQ(four->tick, two->tick + 30 + 18);
  // "&0" pauses without a new page.
  EXPECT_EQ(Find(t, "又過了一年。")->line, 1);
  // Ending 24's picture (picture 99), in a frame and after the white wipe.
  size_t pictures = 0;
  for (const std::string& call : RecordedCalls()) pictures += call.rfind("EndPicAll(99,", 0) == 0;
  EXPECT_EQ(pictures, 2u);
  // The lines reached the narration group, on the ending's 20 ms tick.
  EXPECT_EQ(Clock().PeriodMs(), 20u);
  EXPECT_EQ(IsStoryLineMuted(), 0);
  EXPECT_TRUE(Host().boxes.empty()) << Boxes();
}

TEST_F(EndingTextPlayer, EscRunsEveryWaitThrough) {
  WriteScript(Sections({{"CM001", {"&3", "一/200", "二/200", "三/200"}}}));
  const uint32_t normal = RunEnding(5, 24).ticks;
  g_lastKey = 27;
  const uint32_t skipped = RunEnding(5, 24).ticks;
  EXPECT_GT(normal, 400u);
  EXPECT_LT(skipped, 100u);  // the fade-out before the text still runs
}

TEST_F(EndingTextPlayer, AMissingTagPlaysNothingAndIsReportedOnce) {
  WriteScript(Sections({}, {"HN024", "CM010"}));
  const Trace t = RunEnding(5, 24);
  EXPECT_EQ(Texts(t), std::vector<std::string>{"CM001"});  // the opening not again
  EXPECT_EQ(Boxes(), "結局文字缺少段落的標籤，這一段不播放\nfile:OCHITEXT.TXT\n");
}

TEST_F(EndingTextPlayer, AFileLargerThanTheScriptAreaIsRefused) {
  std::string big = Sections({});
  big.resize(kOchiTextSize + 1, ' ');
  WriteScript(big);
  const Trace t = RunEnding(5, 24);
  EXPECT_TRUE(t.shown.empty());
  EXPECT_GE(BoxesWith("OCHITEXT.TXT"), 1u);
}

TEST_F(EndingTextPlayer, APackedFilePlaysAsItsPlainForm) {
  const std::string plain = Sections({{"HN024", {"&1", "＄＄＄成為了農婦。/60", "第二頁"}}});
  WriteScript(plain);
  const std::vector<std::string> expected = Texts(RunEnding(5, 24));
  const std::vector<uint8_t> packed = sampledata::PackEndingText(plain, kEndingKey);
  WriteScript(std::string(packed.begin(), packed.end()));
  EXPECT_EQ(Texts(RunEnding(5, 24)), expected);
  EXPECT_EQ(expected.size(), 4u);
  EXPECT_EQ(expected[1], "小雪成為了農婦。");
  EXPECT_TRUE(Host().boxes.empty()) << Boxes();
}

TEST_F(EndingTextPlayer, TheSixthLineOfAPageIsDroppedAndReported) {
  WriteScript(Sections({{"HN024", {"&2", "一", "二", "三", "四", "五", "六/10"}}}, {"CM010"}));
  const Trace t = RunEnding(5, 24);
  EXPECT_EQ(Texts(t), (std::vector<std::string>{"CM001", "一", "二", "三", "四", "五"}));
  EXPECT_EQ(BoxesWith("結局文字有一頁超過五行，多的行不顯示\nfile:OCHITEXT.TXT"), 1u);
}

TEST_F(EndingTextPlayer, TheSampleSetTellsEveryEnding) {
  const std::string plain = sampledata::EndingTextPlain();
  WriteScript(plain);
  for (uint16_t ending = 1; ending <= 30; ++ending) {
    const uint16_t tier = ending <= 2 ? 1 : ending <= 9 ? 2 : ending <= 16 ? 3 : ending <= 23 ? 4 : 5;
    const Trace t = RunEnding(tier, ending);
    EXPECT_GE(t.shown.size(), 7u) << ending;
  }
  EXPECT_TRUE(Host().boxes.empty()) << Boxes();
}

// The viewer's menus as the frame shows them (UTF-8), answered in turn.
std::vector<std::string> g_viewerMenus;
std::deque<uint16_t> g_viewerAnswers;
uint32_t AnswerViewerMenu(const char* items) {
  g_viewerMenus.push_back(plat::Big5ToUtf8(items));
  g_menuResult = g_viewerAnswers.empty() ? kMenuCancelled : g_viewerAnswers.front();
  if (!g_viewerAnswers.empty()) g_viewerAnswers.pop_front();
  return 1;
}

std::vector<std::string> Items(const std::string& menu) {
  std::vector<std::string> items;
  for (size_t at = 0;;) {
    const size_t comma = menu.find(',', at);
    items.push_back(menu.substr(at, comma - at));
    if (comma == std::string::npos) return items;
    at = comma + 1;
  }
}

// Each item of the viewer's ending menus plays the ending it names: the
// viewer runs on the sample script, item by item of every tier, and the
// ending's title line, "小雪成為了…。", names the item; the tier-5 "返回"
// plays nothing and offers the tiers again.
TEST_F(EndingTextPlayer, EachEndingMenuItemPlaysTheEndingItNames) {
  WriteScript(sampledata::EndingTextPlain());
  struct Restore {
    ~Restore() { g_frameCallees = DefaultFrameCallees(); }
  } restore;
  g_frameCallees = DefaultFrameCallees();
  g_frameCallees.selectMenu = AnswerViewerMenu;
  g_endingSingle = 1;
  auto viewer = [] {
    RunFrame(nullptr);
    return g_frameState == 13 ? 1u : 0u;
  };
  for (uint16_t tier = 1; tier <= 5; ++tier) {
    SCOPED_TRACE(tier);
    std::vector<std::string> items;
    for (uint16_t item = 0; items.empty() || item < items.size(); ++item) {
      g_frameState = 13;
      g_viewerMenus.clear();
      g_viewerAnswers = {static_cast<uint16_t>(tier - 1), item};
      const Trace t = Run(viewer);
      ASSERT_EQ(g_viewerMenus.size(), 2u);
      items = Items(g_viewerMenus[1]);
      ASSERT_LT(item, items.size());
      SCOPED_TRACE(items[item]);
      std::vector<std::string> titles;
      for (const std::string& text : Texts(t))
        if (text.rfind("小雪成為了", 0) == 0) titles.push_back(text);
      if (tier == 5 && item + 1u == items.size()) {
        EXPECT_EQ(items[item], "返回");
        EXPECT_TRUE(titles.empty());
      } else {
        EXPECT_EQ(titles, std::vector<std::string>{"小雪成為了" + items[item] + "。"});
      }
    }
  }
  EXPECT_TRUE(Host().boxes.empty()) << Boxes();
}

// Every spoken line of the sample endings is heard: each cue's clip really
// starts in its ending, and the first of two plays out before the second
// replaces it.
TEST_F(EndingTextPlayer, EverySpokenLineOfTheSampleEndingsIsHeard) {
  WriteScript(sampledata::EndingTextPlain());
  LiveVoices voices({814, 815, 816, 817, 818, 819, 820, 821, 822, 823, 824, 825,
                     826, 827, 828, 829, 830, 831, 832, 833, 834, 835, 836, 837});
  ASSERT_TRUE(voices.deviceOpen);
  // The pictures, beside the clips in the voices' folder.
  std::filesystem::copy(root_ + "data", "data",
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  const struct {
    uint16_t ending;
    std::vector<std::string> started;
  } cases[] = {
      {1, {"voice 814", "voice 827"}},  {2, {"voice 815", "voice 828"}},
      {3, {}},
      {9, {"voice 816", "voice 829"}},  {12, {"voice 817", "voice 830"}},
      {15, {"voice 818", "voice 831"}}, {16, {"voice 819", "voice 832"}},
      {18, {"voice 820", "voice 833"}}, {22, {"voice 821", "voice 834"}},
      {24, {"voice 822", "voice 835"}}, {25, {"voice 823", "voice 836"}},
      {28, {"voice 824", "voice 837"}}, {29, {"voice 825"}},
      {30, {"voice 826"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ending);
    voices.log.started.clear();
    std::vector<uint32_t> at;  // the tick each clip started
    uint32_t tick = 0;
    g_endingTier = c.ending <= 2 ? 1 : c.ending <= 9 ? 2 : c.ending <= 16 ? 3 : c.ending <= 23 ? 4 : 5;
    g_endingIndex = c.ending;
    Run([&] {
      const uint32_t done = RunEndingText(1);
      while (at.size() < voices.log.started.size()) at.push_back(tick);
      ++tick;
      return done;
    });
    EXPECT_EQ(voices.log.started, c.started);
    // The clips last 0.3 s, 15 ticks of the ending's 20-ms timer.
    if (at.size() == 2) {
      EXPECT_GE(at[1] - at[0], 15u);
    }
  }
  EXPECT_TRUE(Host().boxes.empty()) << Boxes();
}

// The parser on single lines: commands, literal "&", waits, end marks.
TEST_F(EndingTextPlayer, ParsesTheScriptLanguage) {
  struct Case {
    std::string line;
    uint32_t result;
    std::string text;
    uint32_t command;
    uint16_t wait;
  };
  const Case cases[] = {
      {"&5", kLineCommand, "", 5, 0},
      {"前文&2後文", kLineCommand, "", 2, 0},
      {"A&x文", kLinePlain, "A&x文", 0xFFFF, 0},
      {"文字/30", kLineWait, "文字", 0xFFFF, 30},
      {"長/999999", kLineWait, "長", 0xFFFF, 65535},
      {"短/12a", kLineWait, "短", 0xFFFF, 12},
      {"文\x01字", kLinePlain, "文字", 0xFFFF, 0},
      {"前$", kLineEnd, "前", 0xFFFF, 0},
  };
  for (const Case& c : cases) {
    WriteScript("CM001" + B5s(c.line.c_str()) + "\r\n");
    LoadEndingScript();
    SetScriptLine(ScriptSectionOffset(true, 1));
    g_script.waitNumber = 0;
    EXPECT_EQ(ParseScriptLine(), c.result) << c.line;
    if (c.result != kLineEnd) {
      EXPECT_EQ(plat::Big5ToUtf8(g_lineBuf), c.text) << c.line;
    }
    EXPECT_EQ(ScriptCommand(), c.command) << c.line;
    EXPECT_EQ(ScriptWaitNumber(), c.wait) << c.line;
  }
}

// The index: a section starts after the first place of its tag, wherever
// that lies (inside a line, overlapping a false start, at the area's very
// end); a number out of its table's range or not three digits is no tag.
TEST_F(EndingTextPlayer, ASectionStartsAfterTheFirstPlaceOfItsTag) {
  std::string last(kOchiTextSize - 5, 'A');
  last += "HN030";
  struct Case {
    std::string script;
    std::map<std::pair<bool, uint16_t>, uint16_t> starts;  // (common, k): offset
  };
  const Case cases[] = {
      {"HN006a\r\nHN006b\r\n", {{{false, 6}, 5}}},
      {"xyCM001HN011CM011", {{{true, 1}, 7}, {{false, 11}, 12}, {{true, 11}, 17}}},
      {"CMCM001HNHN002", {{{true, 1}, 7}, {{false, 2}, 14}}},
      {"CM000 CM012 HN031 HN999 CM01a HN1 cm001 Hn002 CM-01 CM00: HN01;", {}},
      {last, {{{false, 30}, kOchiTextSize}}},
  };
  for (const Case& c : cases) {
    WriteScript(c.script);
    LoadEndingScript();
    for (int common = 0; common < 2; ++common)
      for (uint16_t k = 0; k <= 31; ++k) {
        auto it = c.starts.find({common == 1, k});
        EXPECT_EQ(ScriptSectionOffset(common == 1, k), it == c.starts.end() ? 0 : it->second)
            << c.script.substr(0, 40) << (common ? " CM" : " HN") << k;
      }
  }
}

// A file that fills the area without a line end or an end mark: the
// area's end ends the section, and the line buffer is never overrun.
TEST_F(EndingTextPlayer, TheAreasEndEndsASection) {
  std::string full = "CM001";
  full.resize(kOchiTextSize, 'A');
  WriteScript(full);
  LoadEndingScript();
  SetScriptLine(ScriptSectionOffset(true, 1));
  EXPECT_EQ(ParseScriptLine(), kLineEnd);
  EXPECT_EQ(std::strlen(g_lineBuf), kLineBufSize);
}

}  // namespace
}  // namespace qvtest
