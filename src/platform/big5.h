// Big5 (CP950) text. The game keeps its texts as Big5 bytes; source code
// writes them readable, as UTF-8 literals wrapped in B5(), converted once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// True for a CP950 lead byte.
inline bool IsBig5Lead(uint8_t b) { return b >= 0x81 && b <= 0xFE; }

// The Unicode code point of a CP950 pair, 0 when the pair does not decode.
uint32_t Big5PairToUnicode(uint8_t lead, uint8_t trail);
// The CP950 bytes of a code point (one or two), 0 bytes when it has none.
int UnicodeToBig5(uint32_t cp, uint8_t out[2]);

// Whole strings. Undecodable pairs become U+FFFD; a cut lead byte is dropped.
std::string Big5ToUtf8(std::string_view big5);
// Empty optional when some character has no Big5 form.
std::optional<std::string> Utf8ToBig5(std::string_view utf8);

// The Big5 form of a UTF-8 literal, converted on first use and kept for the
// run. A literal with no Big5 form aborts: the literal round-trip test keeps
// the program free of them.
const char* Big5Literal(const char* utf8);

}  // namespace plat

#define B5(s) (::plat::Big5Literal("" s))
