// Our ending-text file keeps the rules the ending-text player relies on, in
// both of the forms the player reads.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "base/data_files.h"
#include "platform/big5.h"
#include "sampledata.h"

namespace {

// Both forms of the file must stay below this size, and the unpacking test also uses it as the
// size of its output buffer.
constexpr size_t kScriptArea = 33000;

// Splits at CR LF and drops the pair. An empty line in the middle is kept, but a CR LF at the very
// end adds no empty last line, so the last section can end in its "$".
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find("\r\n", at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Moves on by one byte after a match, so overlapping matches count too: "aa" occurs twice in
// "aaa".
size_t Occurrences(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

std::vector<std::string> Tags() {
  std::vector<std::string> tags;
  char tag[8];
  // The comma operator writes the tag into the buffer first and then yields it for push_back to
  // copy, so the one buffer serves every tag.
  for (int k = 1; k <= 11; ++k) tags.push_back((std::snprintf(tag, sizeof tag, "CM%03d", k), tag));
  for (int k = 1; k <= 30; ++k) tags.push_back((std::snprintf(tag, sizeof tag, "HN%03d", k), tag));
  return tags;
}

TEST(EndingText, PlainBig5WithCrLfUnderTheScriptArea) {
  const std::string text = sampledata::EndingTextPlain();
  EXPECT_LT(text.size(), kScriptArea);
  // A failed conversion back becomes "", which cannot equal a text that has anything in it.
  EXPECT_EQ(plat::Utf8ToBig5(plat::Big5ToUtf8(text)).value_or(""), text);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      EXPECT_EQ(text[i + 1], '\n') << i;
    }
    if (text[i] == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << i;
    }
    // Without the cast, Big5 bytes from 0x80 up would be negative where char is signed and would
    // pass for control characters.
    if (static_cast<uint8_t>(text[i]) < 32) {
      EXPECT_TRUE(text[i] == '\r' || text[i] == '\n') << i;
    }
  }
}

// Each tag once (the player searches the bytes); after it a picture command,
// pages of at most five lines, each ended by its wait, and the end mark.
TEST(EndingText, EverySectionOnceWithItsPictureAndShortPages) {
  const std::string text = sampledata::EndingTextPlain();
  std::map<std::string, std::vector<std::string>> sections;
  std::string current;
  for (const std::string& line : Lines(text)) {
    if (line.size() == 5 && (line.rfind("CM", 0) == 0 || line.rfind("HN", 0) == 0)) {
      current = line;
      continue;
    }
    ASSERT_FALSE(current.empty()) << "text before the first tag";
    sections[current].push_back(line);
  }
  for (const std::string& tag : Tags()) {
    SCOPED_TRACE(tag);
    // Counts over the whole text, so a tag inside a line of prose fails here too.
    EXPECT_EQ(Occurrences(text, tag), 1u);
    // A missing tag gets an empty entry here, which the size check below then stops at.
    const std::vector<std::string>& lines = sections[tag];
    ASSERT_GE(lines.size(), 2u);
    EXPECT_TRUE(lines.front().size() == 2 && lines.front()[0] == '&' && lines.front()[1] >= '1' &&
                lines.front()[1] <= '9')
        << lines.front();
    EXPECT_EQ(lines.back(), "$");
    uint32_t onPage = 0;
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
      const std::string& line = lines[i];
      // '$', '&' and '/' lie below 0x40, the lowest second byte in Big5, so a byte search cannot
      // hit half a character.
      EXPECT_EQ(line.find('$'), std::string::npos) << line;
      EXPECT_EQ(line.find('&'), std::string::npos) << line;
      ++onPage;
      EXPECT_LE(onPage, 5u) << "page of more than five lines at " << plat::Big5ToUtf8(line);
      // The line with the wait counts towards its own page, so a fifth line may still carry it.
      size_t slash = line.find('/');
      if (slash == std::string::npos) continue;
      std::string wait = line.substr(slash + 1);
      EXPECT_TRUE(!wait.empty() && wait.size() <= 5 && wait.find_first_not_of("0123456789") == std::string::npos)
          << line;
      onPage = 0;
    }
    EXPECT_EQ(onPage, 0u) << "the last page has no wait";
  }
  // Every listed tag has an entry by now, so a larger map means lines under an unlisted tag.
  EXPECT_EQ(sections.size(), Tags().size());
}

TEST(EndingText, PackedFormUnscramblesAndUnpacksToThePlainText) {
  const std::string plain = sampledata::EndingTextPlain();
  const uint8_t keys[][sampledata::kEndingKeyBytes] = {{0, 0, 0, 0, 0, 0}, {0x51, 0xA7, 0x03, 0xFF, 0x80, 0x2C}};
  for (const auto& key : keys) {
    std::vector<uint8_t> file = sampledata::PackEndingText(plain, key);
    ASSERT_GE(file.size(), 4u);
    EXPECT_EQ(file[0], 0x01);
    EXPECT_EQ(file[1], 0x02);
    EXPECT_LT(file.size(), kScriptArea);
    std::vector<uint8_t> packed(file.begin() + 2, file.end());
    // The key repeats every six bytes, counted from after the two header bytes, and the
    // subtraction wraps: 0x10 less 0xFF gives 0x11.
    for (size_t i = 0; i < packed.size(); ++i) packed[i] = static_cast<uint8_t>(packed[i] - key[i % 6]);
    std::vector<uint8_t> out(kScriptArea);
    UnpackStatus st = UnpackWordsFrom(packed.data(), packed.size(), out.data(), out.size());
    ASSERT_EQ(st.result, UnpackResult::Ok);
    // An odd length is padded with one zero byte, which also ends a section.
    ASSERT_GE(st.written, plain.size());
    EXPECT_LE(st.written, plain.size() + 1);
    EXPECT_EQ(std::string(out.begin(), out.begin() + plain.size()), plain);
  }
}

}  // namespace
