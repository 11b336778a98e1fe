// The row kernels on AVX2: this file alone is compiled for it, and only
// runs where the processor has it.
#include <immintrin.h>

#include <cstring>

#include "gfx/blend_kernels_isa.h"

namespace {

struct Avx2 {
  using T = __m256i;
  // Two groups: lane 0 at p, lane 1 at p + 12.
  static constexpr size_t kLanes = 2, kBytes = 32, kGroupRead = 28;
  static T Zero() { return _mm256_setzero_si256(); }
  static T Load(const uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
  static void Store(uint8_t* p, T v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
  static T LoadGroups(const uint8_t* p) {
    const __m128i lo = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i hi = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 12));
    return _mm256_inserti128_si256(_mm256_castsi128_si256(lo), hi, 1);
  }
  // Lane 1 after lane 0, over its bytes 12..15; its own 12..15 belong to
  // the next step.
  static void StoreGroups(uint8_t* p, T v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p + 12), _mm256_extracti128_si256(v, 1));
  }
  // Lane 0 whole, then lane 1's 12 group bytes over its 12..15, so that the
  // next step's loads read no byte of these stores.
  static void StoreGroupBytes(uint8_t* p, T v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm256_castsi256_si128(v));
    const __m128i hi = _mm256_extracti128_si256(v, 1);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p + 12), hi);
    const int32_t rest = _mm_cvtsi128_si32(_mm_srli_si128(hi, 8));
    std::memcpy(p + 20, &rest, 4);
  }
  // R G B to B G R within each lane's 12-byte group, by one byte shuffle.
  struct SwapConstants {
    T order = _mm256_setr_epi8(2, 1, 0, 5, 4, 3, 8, 7, 6, 11, 10, 9, 12, 13, 14, 15, 2, 1, 0, 5, 4, 3, 8, 7, 6, 11,
                               10, 9, 12, 13, 14, 15);
  };
  static T SwapGroups(T v, const SwapConstants& c) { return _mm256_shuffle_epi8(v, c.order); }
  // The key green R G B (0, 255, 0) in each pixel of a group; the first
  // byte of each pixel.
  static T KeyGreen() {
    return _mm256_broadcastsi128_si256(_mm_setr_epi8(0, -1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0));
  }
  static T PixelStarts() {
    return _mm256_broadcastsi128_si256(_mm_setr_epi8(-1, 0, 0, -1, 0, 0, -1, 0, 0, -1, 0, 0, 0, 0, 0, 0));
  }
  static T ShiftDown1(T v) { return _mm256_srli_si256(v, 1); }
  static T ShiftDown2(T v) { return _mm256_srli_si256(v, 2); }
  static T ShiftUp1(T v) { return _mm256_slli_si256(v, 1); }
  static T ShiftUp2(T v) { return _mm256_slli_si256(v, 2); }
  static T And(T a, T b) { return _mm256_and_si256(a, b); }
  static T Or(T a, T b) { return _mm256_or_si256(a, b); }
  static T AndNot(T mask, T b) { return _mm256_andnot_si256(mask, b); }
  static T Xor(T a, T b) { return _mm256_xor_si256(a, b); }
  static T Set8(int8_t v) { return _mm256_set1_epi8(v); }
  static T Sub8(T a, T b) { return _mm256_sub_epi8(a, b); }
  static T Average8(T a, T b) { return _mm256_avg_epu8(a, b); }
  static T Eq8(T a, T b) { return _mm256_cmpeq_epi8(a, b); }
  // Whether no byte has its top bit set (a comparison's mask is all clear).
  static bool NoneSet(T v) { return _mm256_movemask_epi8(v) == 0; }
  static T Unpack8Lo(T a, T b) { return _mm256_unpacklo_epi8(a, b); }
  static T Unpack8Hi(T a, T b) { return _mm256_unpackhi_epi8(a, b); }
  static T Pack(T lo, T hi) { return _mm256_packus_epi16(lo, hi); }
  static T Set16(int16_t v) { return _mm256_set1_epi16(v); }
  static T Add16(T a, T b) { return _mm256_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm256_sub_epi16(a, b); }
  static T MulHi16(T a, T b) { return _mm256_mulhi_epi16(a, b); }
  static T MulHiU16(T a, T b) { return _mm256_mulhi_epu16(a, b); }
  static T MulLo16(T a, T b) { return _mm256_mullo_epi16(a, b); }
  static T ShiftRight16(T v, int n) { return _mm256_srli_epi16(v, n); }
  static T ShiftLeft16(T v, int n) { return _mm256_slli_epi16(v, n); }
};

#include "gfx/blend_kernels_body.h"

}  // namespace

kernels::IsaKernels kernels::Avx2Kernels() { return Body<Avx2>::Table(); }
