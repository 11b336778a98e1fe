#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/big5.h"

namespace {

TEST(Big5, KnownPairsDecodeAndEncode) {
  struct Case {
    const char* utf8;
    std::string big5;
  } cases[] = {
      {"一", "\xA4\x40"},          {"　", "\xA1\x40"},   {"要", "\xAD\x6E"},
      {"＠", "\xA2\x49"},          {"＄", "\xA2\x43"},   {"－", "\xA1\xD0"},
      {"細明體", "\xB2\xD3\xA9\xFA\xC5\xE9"},           {"═", "\xA2\xA4"},
      {"十", "\xA4\x51"},  // the common block wins over the duplicate A2CC
      {"A1", "A1"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(plat::Utf8ToBig5(c.utf8).value_or("?"), c.big5) << c.utf8;
    EXPECT_EQ(plat::Big5ToUtf8(c.big5), c.utf8) << c.utf8;
  }
}

TEST(Big5, UndecodableAndCutPairs) {
  EXPECT_EQ(plat::Big5ToUtf8("\xF9\xF9"), "═");  // a duplicate decodes too
  EXPECT_EQ(plat::Big5PairToUnicode(0xA1, 0x30), 0u);  // trail out of range
  EXPECT_EQ(plat::Big5PairToUnicode(0x41, 0x41), 0u);  // not a lead byte
  EXPECT_EQ(plat::Big5ToUtf8("\xA4\x40\xA4"), "一");    // cut lead byte dropped
  EXPECT_FALSE(plat::Utf8ToBig5("menuOldゎNULL").has_value());  // kana has no CP950 form
  EXPECT_FALSE(plat::Utf8ToBig5("\xFF").has_value());
}

// The naming keyboard's kana labels lie in CP950's user-defined area: a small
// table beside it reads them both ways; other kana still have no form.
TEST(Big5, KeyboardKanaPairsOutsideCp950) {
  EXPECT_EQ(plat::Big5PairToUnicode(0xC6, 0xE3), 0x307Fu);  // み
  EXPECT_EQ(plat::Big5PairToUnicode(0xC7, 0xBD), 0x30C1u);  // チ
  EXPECT_EQ(plat::Big5ToUtf8("\xC6\xE3\xC7\xBD"), "みチ");
  EXPECT_EQ(plat::Utf8ToBig5("みチ").value_or("?"), "\xC6\xE3\xC7\xBD");
  EXPECT_FALSE(plat::Utf8ToBig5("ミ").has_value());
}

// Every B5("...") literal of the program converts and comes back unchanged.
TEST(Big5, EveryProgramLiteralRoundTrips) {
  namespace fs = std::filesystem;
  fs::path root = QV_SOURCE_DIR;
  std::regex call(R"re(B5\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)\))re");
  std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
  int literals = 0;
  for (const char* dir : {"src", "tools"}) {
    for (const auto& e : fs::recursive_directory_iterator(root / dir)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::ifstream f(e.path());
      std::stringstream ss;
      ss << f.rdbuf();
      std::string text = ss.str();
      for (std::sregex_iterator m(text.begin(), text.end(), call), end; m != end; ++m) {
        std::string all = (*m)[1];
        std::string lit;
        for (std::sregex_iterator p(all.begin(), all.end(), piece); p != end; ++p) {
          std::string raw = (*p)[1];
          for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size()) {
              char c = raw[++i];
              lit += c == 'n' ? '\n' : c == 't' ? '\t' : c;
            } else {
              lit += raw[i];
            }
          }
        }
        ++literals;
        auto big5 = plat::Utf8ToBig5(lit);
        ASSERT_TRUE(big5.has_value()) << e.path() << ": " << lit;
        EXPECT_EQ(plat::Big5ToUtf8(*big5), lit) << e.path();
      }
    }
  }
  EXPECT_GT(literals, 10);
}

}  // namespace
