/*
 * Shared helpers for the sample data writers: they make the output folders, write whole files,
 * append little-endian numbers, convert text to Big5 and pack bytes into a stream of 16-bit words.
 * Folder and file errors are printed and returned as false, while text without a Big5 form aborts
 * the program.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "platform/big5.h"
#include "sampledata.h"

namespace sampledata {

bool MakeFolders(const std::string& root) {
  // The empty entry makes the root itself, first, because mkdir creates no missing parents; root
  // must end in a slash.
  for (const char* sub : {"", "data", "snd", "voice"}) {
    std::string p = root + sub;
    if (::mkdir(p.c_str(), 0755) != 0) {
      struct stat st{};
      if (::stat(p.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        std::fprintf(stderr, "cannot make the folder %s\n", p.c_str());
        return false;
      }
    }
  }
  return true;
}

bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
  }
  bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fclose comes first in the condition so that the file is closed even after a failed write; it
  // can also report a late write error.
  ok = std::fclose(f) == 0 && ok;
  if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return ok;
}

void PutU16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}

void PutU32(std::vector<uint8_t>& v, uint32_t x) {
  PutU16(v, static_cast<uint16_t>(x));
  PutU16(v, static_cast<uint16_t>(x >> 16));
}

std::string Big5(const std::string& utf8) {
  auto b = plat::Utf8ToBig5(utf8);
  if (!b) {
    std::fprintf(stderr, "sample text has no Big5 form: %s\n", utf8.c_str());
    std::abort();
  }
  return *b;
}

// A literal run is its length and then its words; a match is 0x8000 plus its length, then the
// distance back in bytes. An odd last byte is padded with zero.
std::vector<uint8_t> PackWords(const std::vector<uint8_t>& raw) {
  std::vector<uint16_t> w((raw.size() + 1) / 2, 0);
  for (size_t i = 0; i < raw.size(); ++i) w[i / 2] |= static_cast<uint16_t>(raw[i] << (8 * (i % 2)));
  const size_t n = w.size();
  constexpr size_t kMaxRun = 0x7FFF;
  constexpr size_t kMaxBack = 0xFFFE / 2;  // distance in words
  // A match costs two words, so a shorter one would save nothing.
  constexpr size_t kMinMatch = 3;
  std::vector<uint8_t> out;
  std::vector<uint16_t> literals;
  auto flush = [&] {
    size_t i = 0;
    while (i < literals.size()) {
      size_t run = std::min(kMaxRun, literals.size() - i);
      PutU16(out, static_cast<uint16_t>(run));
      for (size_t k = 0; k < run; ++k) PutU16(out, literals[i + k]);
      i += run;
    }
    literals.clear();
  };
  // Candidates by the pair of words that starts them, newest last.
  std::unordered_map<uint32_t, std::vector<size_t>> heads;
  auto key = [&](size_t i) { return (static_cast<uint32_t>(w[i]) << 16) | w[i + 1]; };
  size_t pos = 0;
  while (pos < n) {
    size_t bestLen = 0, bestDist = 0;
    if (pos + 1 < n) {
      auto it = heads.find(key(pos));
      if (it != heads.end()) {
        const auto& c = it->second;
        size_t tried = 0;
        for (auto r = c.rbegin(); r != c.rend() && tried < 32; ++r, ++tried) {
          size_t cand = *r;
          if (pos - cand > kMaxBack) break;
          // A match may run into the words it produces: five equal words become one literal and a
          // match of length 4 at distance 2 bytes.
          size_t len = 0;
          while (pos + len < n && len < kMaxRun && w[cand + len] == w[pos + len]) ++len;
          if (len > bestLen) {
            bestLen = len;
            bestDist = pos - cand;
          }
        }
      }
    }
    size_t step = 1;
    if (bestLen >= kMinMatch) {
      flush();
      PutU16(out, static_cast<uint16_t>(0x8000 | bestLen));
      PutU16(out, static_cast<uint16_t>(bestDist * 2));
      step = bestLen;
    } else {
      literals.push_back(w[pos]);
    }
    // Words inside a match are indexed too, so later matches can start there.
    for (size_t k = 0; k < step; ++k, ++pos)
      if (pos + 1 < n) heads[key(pos)].push_back(pos);
  }
  flush();
  // No run or match begins with a zero word, so zero can end the stream.
  PutU16(out, 0);
  return out;
}

}  // namespace sampledata
