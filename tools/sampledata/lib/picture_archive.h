// Pictures of our own in the game's archive format: RGB images, their PNG
// streams, the archive of numbered streams. The tests build fixtures with
// the same calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace sampledata {

// Top row first, 3 bytes a pixel R, G, B, no row padding.
struct RgbImage {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> rgb;

  RgbImage() = default;
  RgbImage(uint32_t w, uint32_t h) : width(w), height(h), rgb(size_t{w} * h * 3) {}
  uint8_t* At(uint32_t x, uint32_t y) { return &rgb[(size_t{y} * width + x) * 3]; }
  void Set(uint32_t x, uint32_t y, uint8_t r, uint8_t g, uint8_t b) {
    uint8_t* p = At(x, y);
    p[0] = r; p[1] = g; p[2] = b;
  }
  void Fill(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint8_t r, uint8_t g, uint8_t b);
};

// How the PNG stores the image. The archive's own pictures are Rgb; the
// other forms are the ones the game refuses (or, interlaced, accepts).
enum class PngForm : uint8_t { Rgb, RgbInterlaced, Palette, Grey, Rgba, Rgb16 };

// Deterministic PNG bytes (no time chunk). Empty on failure.
std::vector<uint8_t> EncodePng(const RgbImage& image, PngForm form = PngForm::Rgb,
                               int zlibLevel = 6);

// u32 count, u32 offsets counted from the table's end, the streams.
std::vector<uint8_t> BuildArchive(const std::vector<std::vector<uint8_t>>& streams);

// The whole sample archive, pictures 0 to 309 (empty on failure).
std::vector<uint8_t> BuildSampleArchive();

}  // namespace sampledata
