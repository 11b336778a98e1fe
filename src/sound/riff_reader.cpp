#include "sound/riff_reader.h"

#include <algorithm>

namespace {

bool ReadAt(std::FILE* f, uint64_t fileSize, uint64_t at, uint8_t* dst, uint32_t n) {
  if (at > fileSize || n > fileSize - at) return false;
  if (std::fseek(f, static_cast<long>(at), SEEK_SET) != 0) return false;
  return std::fread(dst, 1, n, f) == n;
}

uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The chunk header at `at`, when its 8 bytes lie before `end`.
bool ChunkAt(std::FILE* f, uint64_t fileSize, uint64_t at, uint64_t end, RiffChunk& c) {
  uint8_t h[8];
  if (at + 8 > end || !ReadAt(f, fileSize, at, h, 8)) return false;
  c.id = U32(h);
  c.size = U32(h + 4);
  c.dataOffset = static_cast<uint32_t>(at + 8);
  return true;
}

uint64_t NextChunk(const RiffChunk& c) { return uint64_t{c.dataOffset} + c.size + (c.size & 1); }

}  // namespace

RiffError ReadRiffSoundLayout(std::FILE* f, uint64_t fileSize, RiffSoundLayout& out) {
  if (fileSize > 0x7fffffff) return RiffError::Read;
  uint8_t head[12];
  if (!ReadAt(f, fileSize, 0, head, 12)) return RiffError::NotRiff;
  if (U32(head) != FourCC("RIFF")) return RiffError::NotRiff;
  out.form = U32(head + 8);
  if (out.form != FourCC("MP3 ") && out.form != FourCC("RMP3")) return RiffError::BadForm;
  // The form's extent as stated, never past the file.
  uint64_t end = std::min<uint64_t>(uint64_t{8} + U32(head + 4), fileSize);

  RiffChunk fmt;
  if (!ChunkAt(f, fileSize, 12, end, fmt) || fmt.id != FourCC("WMA "))
    return RiffError::NoFormatChunk;
  if (uint64_t{fmt.dataOffset} + fmt.size > end) return RiffError::BadFormatChunk;
  out.sourceFormat.assign(std::max<uint32_t>(fmt.size, 18), 0);
  if (fmt.size && !ReadAt(f, fileSize, fmt.dataOffset, out.sourceFormat.data(), fmt.size))
    return RiffError::Read;
  // The extra bytes the format announces must lie inside the chunk.
  if (fmt.size >= 18) {
    uint32_t extra = out.sourceFormat[16] | (out.sourceFormat[17] << 8);
    if (18 + extra > fmt.size) return RiffError::BadFormatChunk;
  }

  for (uint64_t at = NextChunk(fmt);;) {
    RiffChunk c;
    if (!ChunkAt(f, fileSize, at, end, c)) return RiffError::NoData;
    if (c.id == FourCC("kelo")) {
      out.dataOffset = c.dataOffset;  // its size is not used: data runs to the end
      return RiffError::None;
    }
    at = NextChunk(c);
  }
}
