// The row kernels on SSE2, the x86-64 baseline.
#include <emmintrin.h>

#include <cstring>

#include "gfx/blend_kernels_isa.h"

namespace {

struct Sse2 {
  using T = __m128i;
  static constexpr size_t kLanes = 1, kBytes = 16, kGroupRead = 16;
  static T Zero() { return _mm_setzero_si128(); }
  static T Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
  static void Store(uint8_t* p, T v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
  static T LoadGroups(const uint8_t* p) { return Load(p); }
  // All 16 bytes: 12..15 are the next group's, which is written after.
  static void StoreGroups(uint8_t* p, T v) { Store(p, v); }
  // The group's 12 bytes alone, so that the next group's load reads no
  // byte of this store.
  static void StoreGroupBytes(uint8_t* p, T v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
    const int32_t rest = _mm_cvtsi128_si32(_mm_srli_si128(v, 8));
    std::memcpy(p + 8, &rest, 4);
  }
  // R G B to B G R within a 12-byte group: channel 0 from two bytes up,
  // channel 2 from two bytes down.
  struct SwapConstants {
    T channel[3];
    SwapConstants() {
      alignas(16) static constexpr uint8_t kChannel[3][16] = {
          {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0},
          {0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0},
          {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255}};
      for (int i = 0; i < 3; ++i) channel[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(kChannel[i]));
    }
  };
  static T SwapGroups(T v, const SwapConstants& c) {
    return _mm_or_si128(_mm_or_si128(_mm_and_si128(_mm_srli_si128(v, 2), c.channel[0]), _mm_and_si128(v, c.channel[1])),
                        _mm_and_si128(_mm_slli_si128(v, 2), c.channel[2]));
  }
  // The key green R G B (0, 255, 0) in each pixel of a group; the first
  // byte of each pixel.
  static T KeyGreen() { return _mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0); }
  static T PixelStarts() { return _mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0); }
  static T ShiftDown1(T v) { return _mm_srli_si128(v, 1); }
  static T ShiftDown2(T v) { return _mm_srli_si128(v, 2); }
  static T ShiftUp1(T v) { return _mm_slli_si128(v, 1); }
  static T ShiftUp2(T v) { return _mm_slli_si128(v, 2); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  static T AndNot(T mask, T b) { return _mm_andnot_si128(mask, b); }
  static T Xor(T a, T b) { return _mm_xor_si128(a, b); }
  static T Set8(int8_t v) { return _mm_set1_epi8(v); }
  static T Sub8(T a, T b) { return _mm_sub_epi8(a, b); }
  static T Average8(T a, T b) { return _mm_avg_epu8(a, b); }
  static T Eq8(T a, T b) { return _mm_cmpeq_epi8(a, b); }
  // Whether no byte has its top bit set (a comparison's mask is all clear).
  static bool NoneSet(T v) { return _mm_movemask_epi8(v) == 0; }
  static T Unpack8Lo(T a, T b) { return _mm_unpacklo_epi8(a, b); }
  static T Unpack8Hi(T a, T b) { return _mm_unpackhi_epi8(a, b); }
  static T Pack(T lo, T hi) { return _mm_packus_epi16(lo, hi); }
  static T Set16(int16_t v) { return _mm_set1_epi16(v); }
  static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
  static T MulHi16(T a, T b) { return _mm_mulhi_epi16(a, b); }
  static T MulHiU16(T a, T b) { return _mm_mulhi_epu16(a, b); }
  static T MulLo16(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T ShiftRight16(T v, int n) { return _mm_srli_epi16(v, n); }
  static T ShiftLeft16(T v, int n) { return _mm_slli_epi16(v, n); }
};

#include "gfx/blend_kernels_body.h"

}  // namespace

kernels::IsaKernels kernels::Sse2Kernels() { return Body<Sse2>::Table(); }
