// What the vector kernels share with their dispatcher: plain data and
// function pointers only, so that nothing inline is compiled for AVX2 and
// then linked into code that runs without it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kernels {

// The season fade in 16 bits: r = a + floor(2 (b - a) k / 65536), or with
// a and b exchanged when mirrored (weights of a half and more).
struct FadeForm {
  int16_t k = 0;
  bool mirrored = false;
};

// Each body does the whole groups it can and returns how many pixels (or
// bytes, for scale) it did; the caller finishes with the reference.
struct IsaKernels {
  // window null: every pixel; else only those whose window byte is 0.
  size_t (*fade)(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window,
                 size_t pixels, FadeForm form);
  size_t (*quarter)(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t pixels, uint16_t qa,
                    uint16_t qb);
  size_t (*scale)(uint8_t* dst, const uint8_t* src, size_t n, uint16_t multiplier);
};

IsaKernels Sse2Kernels();
IsaKernels Avx2Kernels();

}  // namespace kernels
