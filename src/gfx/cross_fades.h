// Cross-fades between pictures, the pulsing and colour-changing fades, and
// the blend-mask files (".maa") they and the daughter's picture read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Mask files: one byte a picture pixel, the picture's bottom row first.
constexpr uint32_t kLandMaskW = 500, kLandMaskH = 420;   // bgmask*.maa, 0 = draw
constexpr uint32_t kGirlMaskW = 600, kGirlMaskH = 500;   // mk1s_0d.maa, blend mask

// Reads a mask file into block (size bytes): the block is zero-filled first,
// a short file fills only its own bytes, a longer one is cut at the block.
// False when the file cannot be opened or read, with its path and the
// reason on stderr.
bool ReadMaskFile(const char* path, uint8_t* block, size_t size);
// A mask file kept for later reads of the same file version: its size
// bytes as ReadMaskFile gives them, top row first, and the blend weight of
// each (MaskWeight).
struct KeptMask {
  std::vector<uint8_t> rows;      // the file's rows turned top row first
  std::vector<uint8_t> rows3;     // each byte of rows three times (a pixel's)
  std::vector<uint8_t> weights3;  // MaskWeight of each byte of rows, three times
  uint32_t width = 0;
  const uint8_t* Row(uint32_t y) const { return rows.data() + size_t{y} * width; }
  const uint8_t* Row3(uint32_t y) const { return rows3.data() + size_t{y} * width * 3; }
  const uint8_t* Weights3(uint32_t y) const { return weights3.data() + size_t{y} * width * 3; }
};
enum class MaskRead : uint8_t { Ok, NoMemory, NoFile };
// The masks of a few seasons and stages: each is kept at seven times its
// file; a larger one is read but not kept.
constexpr size_t kKeptMaskBytes = size_t{32} << 20;
size_t KeptMaskBytes();
// A width x height mask (bottom row first in the file); NoFile as ReadMaskFile
// refuses, with the same line on stderr.
MaskRead KeepMaskFile(const char* path, uint32_t width, uint32_t height, std::shared_ptr<const KeptMask>& out);
// The outline mask of a growth stage (1..8) and dress (1..4).
void GirlMaskPath(char* out, size_t size, uint32_t stage, uint32_t dress);
// The blend-mask weight 0..10 of a mask byte (255 gives 10: the picture).
inline int MaskWeight(uint8_t m) { return m * 10 / 255; }

bool IventSeaMix(uint16_t from, uint16_t to, uint32_t step);
bool LandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode);
// Drops what the season fades keep between their days.
void ForgetSeasonFades();
void ColChgNf(uint8_t mode);
void ColChgNf2(uint8_t mode);
void ColChgOp2(int16_t mode);
uint8_t ColChgOp5(int16_t mode);

// The day-of-month fade weight of the season fades: the step clamped to
// 1..30 (28 and over count as 30) times 1/30, in single precision.
float SeasonFadeWeight(uint32_t step);
