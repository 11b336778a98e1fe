#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/timer.h"
#include "platform/big5.h"
#include "text/text_helpers.h"

namespace {

// A destination with guard bytes after n, to see a write past it under
// ASan or in the guards.
struct Guarded {
  explicit Guarded(size_t n) : bytes(n + 8, '#'), n(n) {}
  char* Data() { return bytes.data(); }
  bool GuardsIntact() const {
    for (size_t i = n; i < bytes.size(); ++i)
      if (bytes[i] != '#') return false;
    return true;
  }
  std::vector<char> bytes;
  size_t n;
};

TEST(TextHelpers, CopiesAndCutsAtTheirEdges) {
  struct Case {
    std::string text;
    size_t n;
    std::string want;
  };
  const std::string pair = B5("中");
  const std::vector<Case> cases = {
      {"0123456789", 10, "012345678"},  // a 10-byte text into 10 bytes keeps 9
      {"abc", 10, "abc"},
      {"abc", 1, ""},
      {pair, 2, ""},  // the pair would be cut: left out
      {"a" + pair, 3, "a"},
  };
  for (const Case& c : cases) {
    Guarded g(c.n);
    CopyTextLimited(c.text.c_str(), g.Data(), c.n);
    EXPECT_EQ(std::string(g.Data()), c.want) << c.text << " n " << c.n;
    EXPECT_TRUE(g.GuardsIntact()) << c.text;
  }
  Guarded none(0);
  CopyTextLimited("abc", none.Data(), 0);  // n = 0 writes nothing
  EXPECT_TRUE(none.GuardsIntact());
  EXPECT_EQ(none.bytes[0], '#');

  char buf[8] = "xxxxxxx";
  EXPECT_EQ(CopyTextN("abc", buf, 2), 2u);
  EXPECT_EQ(std::string(buf, 4), "abxx");  // no terminator
  EXPECT_EQ(CopyTextN("ab", buf, 5), 2u);
}

// The one cut of the menus, item cells, story lines, result sheet and
// name entry: never half a pair, a lead byte cut off by length left out.
TEST(TextHelpers, CutAtCharBoundaryKeepsWholeCharacters) {
  struct Case {
    std::string text;
    size_t length, limit, want;
  };
  const std::string pair = B5("中");
  const std::vector<Case> cases = {
      {"abc", 3, 10, 3},
      {"abc", 3, 2, 2},
      {"abc", 2, 10, 2},                 // length ends the text before the limit
      {"a" + pair, 3, 2, 1},             // the pair across the limit is left out
      {"a" + pair + "b", 4, 3, 3},
      {pair + pair, 3, 10, 2},           // the second pair's lead is cut off by length
      {"a\xA4", 2, 10, 1},              // a lone lead at the end
      {"\x80" "a", 2, 1, 1},            // 0x80 is no lead byte in Big5
      {"", 0, 5, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CutAtCharBoundary(c.text.data(), c.length, c.limit), c.want)
        << c.text << " length " << c.length << " limit " << c.limit;
}

TEST(TextHelpers, FillWithCodeStaysInsideAnOddCount) {
  const uint16_t pair = 0xA440;
  Guarded odd(5);
  FillWithCode(odd.Data(), pair, 5);
  EXPECT_TRUE(odd.GuardsIntact());
  EXPECT_EQ(std::string(odd.Data(), 4), "\xA4\x40\xA4\x40");
  EXPECT_EQ(odd.bytes[4], '#');  // no half pair at the end
  Guarded even(4);
  FillWithCode(even.Data(), ' ', 4);
  EXPECT_EQ(std::string(even.Data(), 4), "    ");
  EXPECT_TRUE(even.GuardsIntact());
}

TEST(TextHelpers, TruncateAndCutAtMiddleDot) {
  char text[32];
  std::strcpy(text, "abcdef");
  TruncateText(text, 4);
  EXPECT_STREQ(text, "abc");
  std::strcpy(text, "abcdef");
  TruncateText(text, 0);  // nothing to cut at
  EXPECT_STREQ(text, "abcdef");
  // A pair across byte n - 1 is dropped whole.
  std::string s = std::string("ab") + B5("中文");
  std::strcpy(text, s.c_str());
  TruncateText(text, 4);
  EXPECT_STREQ(text, "ab");
  const std::string dot = B5("‧");
  std::strcpy(text, ("ab" + dot + "cd").c_str());
  CutAtMiddleDot(text, 8);
  EXPECT_STREQ(text, "ab");
  // Matched at any byte position, also across a character boundary.
  const std::string across = std::string("x") + dot;
  std::strcpy(text, across.c_str());
  CutAtMiddleDot(text, 3);
  EXPECT_STREQ(text, "x");
  std::strcpy(text, across.c_str());
  CutAtMiddleDot(text, 2);  // the dot ends past n - 2
  EXPECT_STREQ(text, across.c_str());
}

TEST(TextHelpers, WideDigitsAreBounded) {
  char out[600];
  ExpandDigitsWide("a1$", out);
  EXPECT_EQ(std::string(out), std::string("a") + B5("１") + B5("＄"));
  // Only 256 source bytes are read.
  const std::string many(300, '7');
  ExpandDigitsWide(many.c_str(), out);
  EXPECT_EQ(std::strlen(out), 512u);
  // The bounded form never writes past its size, nor half a digit.
  Guarded g(6);
  ExpandDigitsWide("123", g.Data(), 6);
  EXPECT_EQ(std::string(g.Data()), std::string(B5("１")) + B5("２"));
  EXPECT_TRUE(g.GuardsIntact());
  // A lone lead byte at the end never takes the terminator with it.
  ExpandDigitsWide("9\xA4", out);
  EXPECT_EQ(std::string(out), B5("９"));
}

TEST(TextHelpers, NumbersAndTheirTexts) {
  struct Case {
    uint32_t n;
    const char* digits;
  };
  for (const Case& c : {Case{70000, "04464"}, Case{0, "00000"}, Case{65535, "65535"}})
    EXPECT_STREQ(NumberToDigits(c.n), c.digits);

  struct Blank {
    const char* in;
    const char* out;
  };
  for (const Blank& b : {Blank{"00000", "    0"}, Blank{"00100", "  100"}, Blank{"0", "0"},
                         Blank{"", ""}}) {
    char t[8];
    std::strcpy(t, b.in);
    BlankLeadingZeros(t);
    EXPECT_STREQ(t, b.out) << b.in;
  }
  char t[8] = "  12";
  TrimLeadingSpaces(t);
  EXPECT_STREQ(t, "12");

  EXPECT_EQ(ParseSignedInt("-12ab"), -12);
  EXPECT_EQ(ParseSignedInt("+"), 0);
  EXPECT_EQ(ParseSignedInt("+34"), 34);
  ParseSignedInt("99999999999");  // wraps without overflowing (UBSan)

  EXPECT_STREQ(SignedNumberText(0), "+0");
  EXPECT_STREQ(SignedNumberText(-32768), "-32768");
  EXPECT_STREQ(SignedNumberText(120), "+120");

  char wide[16];
  NumberToWide(0, wide, sizeof wide);
  EXPECT_EQ(std::string(wide), B5("０"));
  NumberToWide(1659, wide, sizeof wide);
  EXPECT_EQ(std::string(wide), B5("１６５９"));
}

TEST(TextHelpers, ListsKeysAndLengths) {
  const uint8_t empty[] = {0, 5};
  EXPECT_EQ(FindInCountedList(empty, 5), 0u);
  const uint8_t list[] = {3, 9, 5, 5};
  EXPECT_EQ(FindInCountedList(list, 5), 2u);
  EXPECT_EQ(FindInCountedList(list, 7), 0u);

  struct Key {
    uint32_t key, command;
  };
  for (const Key& k : {Key{27, 4}, Key{36, 2}, Key{107, 3}, Key{187, 3}, Key{121, 1}, Key{65, 0}}) {
    g_lastKey = k.key;
    EXPECT_EQ(KeyToMenuCommand(), k.command) << k.key;
  }
  g_lastKey = 0;

  EXPECT_EQ(FirstTokenLength("ab cd"), 2u);
  EXPECT_EQ(FirstTokenLength(std::string(300, 'x').c_str()), 256u);
  EXPECT_EQ(TextLength(nullptr), 0u);

  BlankLineBuffer();
  EXPECT_EQ(g_lineBuf[0], ' ');
  EXPECT_EQ(g_lineBuf[254], ' ');
  ClearLineBuffer();
  EXPECT_EQ(g_lineBuf[254], '\0');
}

TEST(TextHelpers, PauseIsShortenedByAHeldButton) {
  struct Case {
    uint16_t button;
    uint32_t ticks;
    uint8_t skip;
  };
  for (const Case& c : {Case{0, 40, 0}, Case{1, 10, 1}}) {
    g_pauseSkip = 0;
    g_leftButton = c.button;
    uint32_t ticks = 0;
    while (!WaitPauseStep()) {
      OnTimerTick();
      ++ticks;
      ASSERT_LT(ticks, 100u);
    }
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(g_pauseSkip, c.skip);
  }
  g_leftButton = 0;
}

}  // namespace
