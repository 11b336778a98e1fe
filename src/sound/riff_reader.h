// The RIFF layout of a compressed-sound file, read through bounds checks:
// "RIFF" size form, then chunks of id, size and data padded to even sizes.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

struct RiffChunk {
  uint32_t id = 0;
  uint32_t size = 0;
  uint32_t dataOffset = 0;
};

constexpr uint32_t FourCC(const char (&s)[5]) {
  return static_cast<uint32_t>(static_cast<uint8_t>(s[0])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(s[3])) << 24);
}

// What Open needs of a file: its form, the source format and where the
// MPEG data begins.
struct RiffSoundLayout {
  uint32_t form = 0;
  std::vector<uint8_t> sourceFormat;  // max(chunk size, 18) bytes
  uint32_t dataOffset = 0;
};

enum class RiffError : uint8_t { None, Read, NotRiff, BadForm, NoFormatChunk, BadFormatChunk, NoData };

// Reads the layout from an open file of fileSize bytes.
RiffError ReadRiffSoundLayout(std::FILE* f, uint64_t fileSize, RiffSoundLayout& out);
