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
  // Bytes 0..11 only, for rows that read dst: a load that overlaps a store
  // in flight waits for it.
  static void StoreGroupsExact(uint8_t* p, T v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), v);
    const int32_t high = _mm_cvtsi128_si32(_mm_srli_si128(v, 8));
    std::memcpy(p + 8, &high, 4);
  }
  static T LoadMask4(const uint8_t* m) {
    int32_t v;
    std::memcpy(&v, m, 4);
    return _mm_cvtsi32_si128(v);
  }
  // Bytes 3i + c (channel c) and 3i .. 3i + 2 (pixel i) of a 12-byte group.
  static T Bytes3(int c) {
    alignas(16) static constexpr uint8_t kChannel[3][16] = {
        {255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0},
        {0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0},
        {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 255}};
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kChannel[c]));
  }
  static T Pixel(int i) {
    alignas(16) static constexpr uint8_t kPixel[4][16] = {
        {255, 255, 255}, {0, 0, 0, 255, 255, 255}, {0, 0, 0, 0, 0, 0, 255, 255, 255},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255}};
    return _mm_load_si128(reinterpret_cast<const __m128i*>(kPixel[i]));
  }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  static T AndNot(T mask, T b) { return _mm_andnot_si128(mask, b); }
  static T Eq8(T a, T b) { return _mm_cmpeq_epi8(a, b); }
  static T ShiftDown1(T v) { return _mm_srli_si128(v, 1); }
  static T ShiftDown2(T v) { return _mm_srli_si128(v, 2); }
  static T ShiftDown3(T v) { return _mm_srli_si128(v, 3); }
  static T ShiftUp2(T v) { return _mm_slli_si128(v, 2); }
  static T Unpack8Lo(T a, T b) { return _mm_unpacklo_epi8(a, b); }
  static T Unpack8Hi(T a, T b) { return _mm_unpackhi_epi8(a, b); }
  static T Unpack16Lo(T a, T b) { return _mm_unpacklo_epi16(a, b); }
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
