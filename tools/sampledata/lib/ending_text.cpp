// The ending-text file OCHITEXT.TXT: our own script in the plain form, and
// the packed, scrambled form that the game also reads (for test fixtures).
#include <cstdio>
#include <string>
#include <vector>

#include "sampledata.h"

namespace sampledata {
namespace {

#include "../source/ochitext.inc"

void Line(std::string& out, const std::string& utf8) { out += Big5(utf8) + "\r\n"; }

}  // namespace

std::string EndingTextPlain() {
  std::string out;
  for (const SectionSource& s : kCommonSections) {
    out += s.tag;
    out += "\r\n";
    for (const char* line : s.lines) Line(out, line);
  }
  // kEndings needs at least 30 entries; ending 7, for example, gets the tag HN007 and, being odd,
  // &1.
  for (int n = 1; n <= 30; ++n) {
    const EndingSource& e = kEndings[n - 1];
    char tag[8];
    std::snprintf(tag, sizeof tag, "HN%03d", n);
    out += std::string(tag) + "\r\n";
    Line(out, n % 2 ? "&1" : "&3");
    Line(out, std::string("＄＄＄成為了") + e.title + "。/60");
    // With a middle line, the first line takes the /60 suffix and the middle one goes without;
    // otherwise the first line has none.
    if (e.middle) {
      Line(out, std::string(e.first) + "/60");
      Line(out, e.middle);
    } else {
      Line(out, e.first);
    }
    Line(out, std::string(e.second) + "/120");
    Line(out, "$");
  }
  return out;
}

// Packs first, then adds the repeating key to each byte modulo 256: 0xF0 with key byte 0x20 gives
// 0x10. The two leading bytes stay unscrambled and do not advance the key.
std::vector<uint8_t> PackEndingText(const std::string& plain, const uint8_t key[kEndingKeyBytes]) {
  std::vector<uint8_t> packed = PackWords(std::vector<uint8_t>(plain.begin(), plain.end()));
  std::vector<uint8_t> out = {0x01, 0x02};
  for (size_t i = 0; i < packed.size(); ++i)
    out.push_back(static_cast<uint8_t>(packed[i] + key[i % kEndingKeyBytes]));
  return out;
}

// Writes the plain form; the data folder must already exist under root.
bool WriteEndingText(const std::string& root) {
  std::string text = EndingTextPlain();
  return WriteBytes(root + "data/OCHITEXT.TXT", std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace sampledata
