// A run of pixels of one colour in a row of B G R bytes, written with
// overlapping stores of eight bytes that cover exactly its bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace plat {

struct InkRun {
  // Eight bytes of the B G R pattern starting at its byte 0, 1 and 2.
  uint64_t phase[3];
  InkRun(uint8_t red, uint8_t green, uint8_t blue) {
    const uint8_t bgr[3] = {blue, green, red};
    for (int k = 0; k < 3; ++k) {
      uint8_t b[8];
      for (int j = 0; j < 8; ++j) b[j] = bgr[(k + j) % 3];
      std::memcpy(&phase[k], b, 8);
    }
  }
};

// n pixels of ink from px. Three or more: eight bytes at every second
// pixel while more than eight bytes of the run remain from there, then the
// run's last eight bytes, which start one byte into a pixel.
inline void FillInkRun(uint8_t* px, int32_t n, const InkRun& ink) {
  if (n >= 3) {
    const size_t bytes = 3 * static_cast<size_t>(n);
    for (size_t at = 0; at + 8 < bytes; at += 6) std::memcpy(px + at, &ink.phase[0], 8);
    std::memcpy(px + bytes - 8, &ink.phase[1], 8);
  } else if (n == 2) {
    std::memcpy(px, &ink.phase[0], 4);
    std::memcpy(px + 2, &ink.phase[2], 4);
  } else if (n == 1) {
    std::memcpy(px, &ink.phase[0], 2);
    std::memcpy(px + 1, &ink.phase[1], 2);
  }
}

}  // namespace plat
