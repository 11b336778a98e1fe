// The per-byte formulas of the fades, each in one scalar reference, and
// their row kernels in SSE2 and AVX2 (chosen at run time). A kernel gives
// the reference's bytes exactly; a weight whose vector form cannot be
// shown exact over all its inputs runs the reference.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "gfx/blend_kernels_isa.h"

// The season fades: trunc(from x (1 - t) + to x t) in double from the
// single-precision weight t (0..1). Exact in double, so equal bytes stay.
inline uint8_t SeasonFadeByte(uint8_t from, uint8_t to, float t) {
  const double w = t;
  return static_cast<uint8_t>(static_cast<int>(from * (1.0 - w) + to * w));
}

// The pulsing fades' quarter weights qa + qb = 4: (a qa + b qb) / 4.
inline uint8_t QuarterBlendByte(uint8_t a, uint8_t b, uint16_t qa, uint16_t qb) {
  return static_cast<uint8_t>((a * qa + b * qb) >> 2);
}

// The blend masks' rule at weight k (0..10): (pic k + under (10 - k)) / 10.
inline uint8_t MaskBlendByte(uint8_t pic, uint8_t under, int k) {
  return static_cast<uint8_t>((pic * k + under * (10 - k)) / 10);
}

// A byte scaled by a factor, truncated; the factor's own formula gives the
// 256 values (a percent, tenths, the dimming's double).
struct ByteScale {
  uint8_t table[256];
  uint16_t multiplier = 0;  // (v x multiplier) >> 16 gives the table
  bool copy = false;        // the table is v itself
  bool vector = false;      // multiplier is exact
};
ByteScale PercentScale(uint16_t percent);  // v x p / 100
ByteScale TenthsScale(uint16_t tenths);    // v x c / 10
ByteScale FactorScale(double factor);      // trunc(v x f)

// Rows of pixels: "swap" rows read pictures in R G B order and write the
// screen's B G R order.
// dst = SeasonFadeByte(from, to, t) byte by byte, swapped.
void SeasonFadeSwapRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, size_t pixels, float t);
// The same where the window byte is 0; window3 has a pixel's byte three
// times, one for each channel; other pixels are kept.
void SeasonFadeSwapRowMasked(uint8_t* dst, const uint8_t* from, const uint8_t* to,
                             const uint8_t* window3, size_t pixels, float t);
// dst = QuarterBlendByte(a, b, qa, qb), swapped.
void QuarterBlendSwapRow(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t pixels, uint16_t qa,
                         uint16_t qb);
// Where the window byte of a pixel is 0 and its weight (0..10) is not:
// dst = MaskBlendByte(pic, dst, weight), the picture swapped; weight3 and
// window3 have each pixel's byte three times.
void MaskBlendSwapRow(uint8_t* dst, const uint8_t* pic, const uint8_t* weight3, const uint8_t* window3,
                      size_t pixels);
// The same on pictures already in the screen's order, n bytes (no swap).
void SeasonFadeRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, size_t n, float t);
void SeasonFadeRowMasked(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window3, size_t n,
                         float t);
// SeasonFadeRow over rows rows, each row's start a stride on from the last
// (the screen's goes down: its rows are stored bottom first).
void SeasonFadeRows(uint8_t* dst, ptrdiff_t dstStride, const uint8_t* from, size_t fromStride, const uint8_t* to,
                    size_t toStride, size_t n, size_t rows, float t);
void QuarterBlendRow(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, uint16_t qa, uint16_t qb);
void MaskBlendRow(uint8_t* dst, const uint8_t* pic, const uint8_t* weight3, const uint8_t* window3, size_t n);
// A planned season fade: a plan byte for each dst byte, kPlanKeep (dst
// kept) or the weight 0..10 of a picture laid over the fade by
// MaskBlendByte (0: the fade alone, 10: the picture's byte).
constexpr uint8_t kPlanKeep = 0xFF;
// The classes of a plan row of n bytes: PlanBlocks(n) bytes.
size_t PlanBlocks(size_t n);
void ClassifyPlanRow(uint8_t* classes, const uint8_t* plan, size_t n);
// dst = MaskBlendByte(pic, SeasonFadeByte(from, to, t), plan) where plan is
// not kPlanKeep; pic has n bytes.
void PlannedFadeRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* pic, const uint8_t* plan,
                    const uint8_t* classes, size_t n, float t);
// A planned fade packed for the calls over the same sources: the runs of
// blocks that are not kept, worked out once with the plan, and the bytes
// each source gives them in run order (kernels::PackedStreams), so that a
// call streams through those alone.
// Adds the runs of a plan row of n bytes (at least a block), in the blocks
// of ClassifyPlanRow: the sources' row row, at byte at from the base.
void AddPlanRuns(std::vector<kernels::PackedRun>& runs, const uint8_t* plan, size_t n, uint16_t row, uint32_t at);
// A source of a packed fade: the bytes of its row r from byte column on
// at start + r x stride, 0 before column.
struct FadeSource {
  const uint8_t* start;
  size_t stride;
  size_t column = 0;
};
// Which runs a source's stream is for.
enum class PackedSource : uint8_t { Fade, Pic, Plan };  // from or to; pic; plan
// The stream of src: the bytes of the runs that read it, in run order.
void PackRunSource(std::vector<uint8_t>& out, const std::vector<kernels::PackedRun>& runs, FadeSource src,
                   PackedSource which);
// The packed runs' bytes from the base: what PlannedFadeRow gives.
void PackedFadeRows(uint8_t* base, const std::vector<kernels::PackedRun>& runs, const kernels::PackedStreams& src,
                    float t);
// n bytes copied by the library's copy: one the compiler would expand in
// place for a size it knows runs far slower on rows of screen pixels.
void CopyBytes(uint8_t* dst, const uint8_t* src, size_t n);
// dst = src for each of n bytes whose column byte has one of bits.
void SelectRow(uint8_t* dst, const uint8_t* src, const uint8_t* column, size_t n, uint8_t bits);
// R G B pixels into B G R (either way round: the swap is its own inverse).
void SwapRow(uint8_t* dst, const uint8_t* src, size_t pixels);
// The keyed copy: src pixels swapped into dst except the key green
// (R 0, G 255, B 0), where dst is kept.
void KeyedSwapRow(uint8_t* dst, const uint8_t* src, size_t pixels);
// dst = scale(src) for n bytes (dst may be src).
void ScaleBytes(uint8_t* dst, const uint8_t* src, size_t n, const ByteScale& scale);
// A function ScaleBytes calls in place of the kernels, with its own
// parameters; null (the default) runs the kernels. A fuzz target that plays
// the fades without looking at their pixels puts a cheaper one in its place.
using ByteScaleCall = void (*)(uint8_t* dst, const uint8_t* src, size_t n, const ByteScale& scale);
void SetByteScaleCall(ByteScaleCall call);

// Whether the vector kernels take this season weight (else the reference).
bool SeasonFadeIsVector(float t);

// Which kernels run: the best the processor has, or one forced (tests).
enum class KernelIsa : uint8_t { Scalar, Sse2, Avx2 };
KernelIsa BestKernelIsa();
void UseKernelIsa(KernelIsa isa);
KernelIsa CurrentKernelIsa();
