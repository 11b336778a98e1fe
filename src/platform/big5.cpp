/*
 * Converts text between Big5 byte pairs and Unicode in both directions. Decoding looks a pair up
 * in a table compiled in from the include, after a short list of overrides; encoding searches a
 * sorted reverse map derived from those same two sources on first use. The string converters walk
 * their input with these lookups: decoding replaces what it cannot read, while encoding gives up
 * at the first failure. On top sits a locked cache that gives literals their Big5 form for the
 * whole run.
 */
#include "platform/big5.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plat {
namespace {

constexpr int kTrails = 63 + 94;  // 0x40..0x7E, 0xA1..0xFE

// Indexed by lead - 0x81 and TrailIndex(trail); 0 marks a pair with no code point.
const uint32_t kTable[0x7E][kTrails] = {
#include "platform/big5_table.inc"
};

// Pairs that CP950 leaves to its user-defined area (iconv gives private-use
// code points) and the game's own texts use as kana: the naming keyboard's
// labels. C7BD as iconv's BIG5-HKSCS reads it; C6E3 is the keyboard's mi.
struct Override {
  uint16_t code;
  uint32_t cp;
};
constexpr Override kOverrides[] = {
    {0xC6E3, 0x307F},  // mi
    {0xC7BD, 0x30C1},  // katakana chi
};

uint32_t OverrideOf(uint8_t lead, uint8_t trail) {
  const uint16_t code = static_cast<uint16_t>((lead << 8) | trail);
  for (const Override& o : kOverrides)
    if (o.code == code) return o.cp;
  return 0;
}

// Closes the gap between the two trail ranges: 0x7E gives 62, 0xA1 gives 63 and 0xFE gives 156,
// the last column. -1 means the byte cannot be a trail.
int TrailIndex(uint8_t t) {
  if (t >= 0x40 && t <= 0x7E) return t - 0x40;
  if (t >= 0xA1 && t <= 0xFE) return 63 + (t - 0xA1);
  return -1;
}

// Unicode -> pair, built once. Where two pairs decode to one code point
// (the compatibility duplicates), the pair of the common-character block
// A440..C67E wins, so that texts encode as a Big5 editor would write them.
struct Reverse {
  std::vector<std::pair<uint32_t, uint16_t>> map;  // sorted by code point
  Reverse() {
    map.reserve(14000);
    for (int lead = 0x81; lead <= 0xFE; ++lead)
      for (int t = 0x40; t <= 0xFE; ++t) {
        int ti = TrailIndex(static_cast<uint8_t>(t));
        if (ti < 0) continue;
        uint32_t cp = kTable[lead - 0x81][ti];
        if (cp) map.emplace_back(cp, static_cast<uint16_t>((lead << 8) | t));
      }
    // Added after the table's pairs, and both codes lie above C67E, so a table pair for the same
    // code point stays ahead of an override in the stable sort.
    for (const Override& o : kOverrides) map.emplace_back(o.cp, o.code);
    auto common = [](uint16_t code) { return code >= 0xA440 && code <= 0xC67E; };
    // Within one code point the common block comes first, then insertion order, which is ascending
    // by pair. unique keeps the first of each run, so this order decides which pair is used for
    // encoding.
    std::stable_sort(map.begin(), map.end(), [&](const auto& a, const auto& b) {
      if (a.first != b.first) return a.first < b.first;
      return common(a.second) && !common(b.second);
    });
    map.erase(std::unique(map.begin(), map.end(),
                          [](const auto& a, const auto& b) { return a.first == b.first; }),
              map.end());
  }
};

const Reverse& ReverseMap() {
  // A function-local static: built on the first call, and C++ makes that initialization
  // thread-safe.
  static const Reverse r;
  return r;
}

// Decodes one UTF-8 sequence at s[i]; returns the code point or -1.
int64_t NextUtf8(std::string_view s, size_t& i) {
  auto b = static_cast<uint8_t>(s[i]);
  // The lead byte's high bits give the length; 0 stands for a stray continuation byte or 0xF8 and
  // above.
  int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  if (len == 0 || i + len > s.size()) return -1;
  // The mask drops the length bits. E4 B8 AD: 0xE4 & 0x0F is 4, then 0x138, then 0x4E2D.
  uint32_t cp = len == 1 ? b : b & (0x7F >> len);
  for (int k = 1; k < len; ++k) {
    auto c = static_cast<uint8_t>(s[i + k]);
    if ((c & 0xC0) != 0x80) return -1;
    cp = (cp << 6) | (c & 0x3F);
  }
  // Moves only on success; after -1 the index still points at the bad sequence.
  i += len;
  return cp;
}

void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

uint32_t Big5PairToUnicode(uint8_t lead, uint8_t trail) {
  if (!IsBig5Lead(lead)) return 0;
  int ti = TrailIndex(trail);
  if (ti < 0) return 0;
  // Overrides go first, since the table may hold another value for the same pair.
  const uint32_t cp = OverrideOf(lead, trail);
  return cp ? cp : kTable[lead - 0x81][ti];
}

int UnicodeToBig5(uint32_t cp, uint8_t out[2]) {
  if (cp < 0x80) {
    out[0] = static_cast<uint8_t>(cp);
    return 1;
  }
  const auto& m = ReverseMap().map;
  auto it = std::lower_bound(m.begin(), m.end(), cp,
                             [](const auto& e, uint32_t v) { return e.first < v; });
  if (it == m.end() || it->first != cp) return 0;
  out[0] = static_cast<uint8_t>(it->second >> 8);
  out[1] = static_cast<uint8_t>(it->second & 0xFF);
  return 2;
}

std::string Big5ToUtf8(std::string_view big5) {
  std::string out;
  out.reserve(big5.size() * 3 / 2);
  for (size_t i = 0; i < big5.size(); ++i) {
    auto b = static_cast<uint8_t>(big5[i]);
    if (!IsBig5Lead(b)) {
      // 0x80 and 0xFF are neither ASCII nor lead bytes, so each becomes one U+FFFD.
      AppendUtf8(out, b < 0x80 ? b : 0xFFFD);
      continue;
    }
    if (i + 1 >= big5.size()) break;  // a cut lead byte
    uint32_t cp = Big5PairToUnicode(b, static_cast<uint8_t>(big5[i + 1]));
    AppendUtf8(out, cp ? cp : 0xFFFD);
    // The trail is consumed even when the pair did not decode, so a bad pair yields one U+FFFD and
    // reading resumes after both bytes.
    ++i;
  }
  return out;
}

std::optional<std::string> Utf8ToBig5(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    int64_t cp = NextUtf8(utf8, i);
    if (cp < 0) return std::nullopt;
    uint8_t b[2];
    int n = UnicodeToBig5(static_cast<uint32_t>(cp), b);
    if (n == 0) return std::nullopt;
    out.append(reinterpret_cast<const char*>(b), n);
  }
  return out;
}

// The cache is keyed by the pointer, not the text, so the argument must be a literal or other
// storage that neither changes nor goes away. The returned pointer stays valid as the map grows,
// because unordered_map does not move its elements on a rehash and no entry is erased.
const char* Big5Literal(const char* utf8) {
  static std::mutex mu;
  static std::unordered_map<const char*, std::string> cache;
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(utf8);
  if (it != cache.end()) return it->second.c_str();
  auto big5 = Utf8ToBig5(utf8);
  if (!big5) {
    std::fprintf(stderr, "text has no Big5 form: %s\n", utf8);
    std::abort();
  }
  return cache.emplace(utf8, std::move(*big5)).first->second.c_str();
}

}  // namespace plat
