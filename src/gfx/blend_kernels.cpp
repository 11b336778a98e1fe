/*
 * Blends, fades, swaps and scales rows of picture bytes, using vector kernels where the CPU has
 * them. Each row function asks Current() for the active kernels, lets the kernel do as much as it
 * can, and finishes from the returned count with the scalar formula. Fades also need a 16-bit form
 * of their weight, found by exhaustive check and cached per thread; without one the whole row runs
 * scalar. Planned fades go further: rows are classed in blocks, gathered into runs, and their
 * sources packed in run order for PackedFadeRows.
 */
#include "gfx/blend_kernels.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "gfx/blend_kernels_isa.h"

namespace {

KernelIsa Detect() {
#if defined(__x86_64__) || defined(__i386__)
  // Needed before the query below if this runs ahead of the static constructors.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx2")) return KernelIsa::Avx2;
  return KernelIsa::Sse2;
#else
  return KernelIsa::Scalar;
#endif
}

// The two fields go together: callers test isa before calling through k, because with Scalar the
// table is left empty.
struct Active {
  KernelIsa isa = KernelIsa::Scalar;
  kernels::IsaKernels k{};
};
Active Make(KernelIsa isa) {
  Active a;
  a.isa = isa;
#if defined(__x86_64__) || defined(__i386__)
  if (isa == KernelIsa::Avx2) a.k = kernels::Avx2Kernels();
  if (isa == KernelIsa::Sse2) a.k = kernels::Sse2Kernels();
#else
  // Without x86 kernels any request falls back to Scalar, which keeps k from being called.
  a.isa = KernelIsa::Scalar;
#endif
  return a;
}
Active& Current() {
  // Built on first use, so it works whatever the order of static initialisation; UseKernelIsa
  // later assigns through the reference.
  static Active active = Make(Detect());
  return active;
}

// The 16-bit form of a season weight, when one gives the reference for
// every byte pair. The fade is exact in double, so a pixel's result is a
// plus a function of b - a alone (or b plus one of a - b); checking the 511
// differences checks all pairs.
struct FadeSetup {
  uint32_t bits = 0;
  bool known = false, vector = false;
  kernels::FadeForm form;
};
// Looks for an integer k for which (2 * d * k) >> 16 equals the reference fade at all 511
// differences d. If none of the candidates fits, vector stays false and callers use the scalar
// formula.
FadeSetup FindFadeForm(float t) {
  FadeSetup s;
  std::memcpy(&s.bits, &t, 4);
  // Set before the range test, so that a refused weight is remembered too and not worked out
  // again.
  s.known = true;
  // Written as a negation so that NaN is refused along with values outside 0..1.
  if (!(t >= 0.0f && t <= 1.0f)) return s;
  // Weights from one half up are measured from the other end, so w stays at or below 0.5 and k
  // near 16384 at most.
  const bool mirrored = t >= 0.5f;
  const double w = mirrored ? 1.0 - static_cast<double>(t) : static_cast<double>(t);
  int expect[511];
  for (int d = -255; d <= 255; ++d) {
    // mirrored: the result less b as a function of e = a - b.
    const int a = mirrored ? (d > 0 ? d : 0) : (d < 0 ? -d : 0);
    const int b = mirrored ? (d < 0 ? -d : 0) : (d > 0 ? d : 0);
    expect[d + 255] = SeasonFadeByte(static_cast<uint8_t>(a), static_cast<uint8_t>(b), t) - (mirrored ? b : a);
  }
  const int base = static_cast<int>(std::floor(w * 32768));
  // Tries the six integers around the exact weight, to absorb rounding. For t = 0.25 base is 8192
  // and k runs from 8190 to 8195; with 8192, d = 100 gives 1638400 >> 16 = 25.
  for (int k = base - 2; k <= base + 3; ++k) {
    if (k < 0 || k > 32767) continue;
    bool same = true;
    // The shift rounds negative products down, not toward zero, so each sign of d has to be
    // checked.
    for (int d = -255; d <= 255 && same; ++d) same = ((2 * d * k) >> 16) == expect[d + 255];
    if (same) {
      // The doubled weight is stored where it fits a signed 16-bit lane. At w = 0.5, k = 16384
      // doubles to 32768, one too many, so k itself is stored and the last field says so.
      s.vector = true;
      s.form = 2 * k <= 32767 ? kernels::FadeForm{static_cast<int16_t>(2 * k), mirrored, true}
                              : kernels::FadeForm{static_cast<int16_t>(k), mirrored, false};
      return s;
    }
  }
  return s;
}
// The reference points into a table of the calling thread, and a later call with a new weight may
// empty it. Use it within the current row call and don't keep it.
const FadeSetup& FadeSetupOf(float t) {
  // The fades use a few dozen weights; each is worked out once a thread,
  // in a table of its own slot (the next free one on a clash), emptied
  // should it ever fill.
  constexpr size_t kSlots = 128;
  thread_local FadeSetup seen[kSlots];
  thread_local size_t used = 0;
  uint32_t bits;
  std::memcpy(&bits, &t, 4);
  // The top 7 bits of the 32-bit product give a slot from 0 to 127; the shift has to change if
  // kSlots does.
  const size_t home = (bits * 0x9E3779B1u) >> 25;
  for (size_t probe = 0; probe < kSlots; ++probe) {
    FadeSetup& slot = seen[(home + probe) % kSlots];
    // Compares bits, not floats, so that a NaN weight finds its own entry again.
    if (slot.known && slot.bits == bits) return slot;
    if (slot.known) continue;
    // The table is emptied instead of taking its last free slot, so a free one remains to end each
    // probe.
    if (++used == kSlots) {
      for (FadeSetup& s : seen) s = FadeSetup{};
      used = 1;
      return seen[home] = FindFadeForm(t);
    }
    return slot = FindFadeForm(t);
  }
  return seen[home] = FindFadeForm(t);
}

// Marks the table as a plain copy, or finds one 16-bit multiplier that reproduces it exactly.
// Failing both, ScaleBytes reads the table byte by byte.
ByteScale FromTable(ByteScale s) {
  bool copy = true;
  for (int v = 0; v < 256; ++v) copy = copy && s.table[v] == v;
  s.copy = copy;
  if (copy) return s;
  // (v x m) >> 16 = table[v] holds for m in [ceil(t 2^16 / v), ceil((t + 1) 2^16 / v)):
  // the multipliers that hold for every v are where those ranges meet.
  uint64_t lo = 0, hi = 65535;
  // For a 50 percent table the even values force m up to 32768 and v = 255 caps it at 32896, so
  // 32768 is taken: 200 x 32768 >> 16 = 100. An enlarging scale leaves no range, since m has to
  // stay below 65536.
  for (uint64_t v = 1; v < 256; ++v) {
    const uint64_t t = s.table[v];
    lo = std::max(lo, (t * 65536 + v - 1) / v);
    hi = std::min(hi, ((t + 1) * 65536 + v - 1) / v - 1);
  }
  // The loop starts at 1 to avoid dividing by zero; a product with 0 is 0, so entry 0 must be 0 as
  // well.
  if (lo <= hi && s.table[0] == 0) {
    s.multiplier = static_cast<uint16_t>(lo);
    s.vector = true;
  }
  return s;
}

// Rows go through a buffer in the pictures' order, a chunk at a time, then
// are swapped into the screen's.
constexpr size_t kChunk = 512;

// The kernel returns the pixels it has done and the loop takes the rest. dst must not be src: the
// first store would overwrite a byte still to be read.
void SwapAny(const Active& a, uint8_t* dst, const uint8_t* src, size_t pixels) {
  const size_t done = a.isa != KernelIsa::Scalar ? a.k.swap(dst, src, pixels) : 0;
  for (size_t x = done; x < pixels; ++x) {
    dst[3 * x] = src[3 * x + 2];
    dst[3 * x + 1] = src[3 * x + 1];
    dst[3 * x + 2] = src[3 * x];
  }
}

// A window byte of 0 lets src through; any other value keeps dst. The count n is in bytes, not
// pixels.
void MergeAny(const Active& a, uint8_t* dst, const uint8_t* src, const uint8_t* window3, size_t n) {
  const size_t done = a.isa != KernelIsa::Scalar ? a.k.merge(dst, src, window3, n) : 0;
  for (size_t i = done; i < n; ++i)
    if (window3[i] == 0) dst[i] = src[i];
}

// Fades in picture order, swaps, and then applies the window, whose bytes are matched to the
// swapped order of dst. A null window writes the swapped row straight to dst.
void FadeAny(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window3, size_t pixels, float t) {
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  uint8_t row[kChunk * 3], swapped[kChunk * 3];
  for (size_t x0 = 0; x0 < pixels; x0 += kChunk) {
    // A row of 800 pixels goes as chunks of 512 and 288, which keeps the stack buffers at a fixed
    // size.
    const size_t count = pixels - x0 < kChunk ? pixels - x0 : kChunk;
    const size_t n = count * 3, at = x0 * 3;
    size_t i = s && s->vector ? a.k.fade(row, from + at, to + at, n, s->form) : 0;
    for (; i < n; ++i) row[i] = SeasonFadeByte(from[at + i], to[at + i], t);
    if (!window3) {
      SwapAny(a, dst + at, row, count);
      continue;
    }
    SwapAny(a, swapped, row, count);
    MergeAny(a, dst + at, swapped, window3 + at, n);
  }
}

}  // namespace

// Rounds down and keeps the low byte, so above 100 percent values may wrap: 200 at 130 percent is
// 260, stored as 4.
ByteScale PercentScale(uint16_t percent) {
  ByteScale s;
  for (uint32_t v = 0; v < 256; ++v) s.table[v] = static_cast<uint8_t>(v * percent / 100);
  return FromTable(s);
}
ByteScale TenthsScale(uint16_t tenths) {
  ByteScale s;
  // The product is cut to 16 bits before the division: 255 x 300 = 76500 becomes 10964, then 1096,
  // stored as 72.
  for (uint32_t v = 0; v < 256; ++v) s.table[v] = static_cast<uint8_t>(static_cast<uint16_t>(v * tenths) / 10);
  return FromTable(s);
}
// Truncates toward zero and then keeps the low byte; 255 x factor must fit an int.
ByteScale FactorScale(double factor) {
  ByteScale s;
  for (int v = 0; v < 256; ++v) s.table[v] = static_cast<uint8_t>(static_cast<int>(v * factor));
  return FromTable(s);
}

void SeasonFadeSwapRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, size_t pixels, float t) {
  FadeAny(dst, from, to, nullptr, pixels, t);
}
void SeasonFadeSwapRowMasked(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window,
                             size_t pixels, float t) {
  FadeAny(dst, from, to, window, pixels, t);
}

// Fades n bytes without swapping channels, so from, to and dst share one byte order.
void SeasonFadeRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, size_t n, float t) {
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  size_t i = s && s->vector ? a.k.fade(dst, from, to, n, s->form) : 0;
  for (; i < n; ++i) dst[i] = SeasonFadeByte(from[i], to[i], t);
}
// dstStride is signed, so a negative one writes the rows bottom up while the sources are read
// downward.
void SeasonFadeRows(uint8_t* dst, ptrdiff_t dstStride, const uint8_t* from, size_t fromStride, const uint8_t* to,
                    size_t toStride, size_t n, size_t rows, float t) {
  // The weight's form looked up once for all the rows.
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  for (size_t y = 0; y < rows; ++y, dst += dstStride, from += fromStride, to += toStride) {
    size_t i = s && s->vector ? a.k.fade(dst, from, to, n, s->form) : 0;
    for (; i < n; ++i) dst[i] = SeasonFadeByte(from[i], to[i], t);
  }
}
// Bytes under a nonzero window are left untouched in dst; the three inputs and dst share one byte
// order.
void SeasonFadeRowMasked(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window3, size_t n,
                         float t) {
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  size_t i = s && s->vector ? a.k.fadeMerge(dst, from, to, window3, n, s->form) : 0;
  for (; i < n; ++i)
    if (window3[i] == 0) dst[i] = SeasonFadeByte(from[i], to[i], t);
}
void CopyBytes(uint8_t* dst, const uint8_t* src, size_t n) { std::memcpy(dst, src, n); }

void QuarterBlendRow(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, uint16_t qa, uint16_t qb) {
  const Active& act = Current();
  size_t i = act.isa != KernelIsa::Scalar ? act.k.quarter(dst, a, b, n, qa, qb) : 0;
  for (; i < n; ++i) dst[i] = QuarterBlendByte(a[i], b[i], qa, qb);
}
// Blends into what dst already holds, so running it twice over a row changes the result. A nonzero
// window or a zero weight leaves the byte alone.
void MaskBlendRow(uint8_t* dst, const uint8_t* pic, const uint8_t* weight3, const uint8_t* window3, size_t n) {
  const Active& a = Current();
  size_t i = a.isa != KernelIsa::Scalar ? a.k.maskBlend(dst, pic, weight3, window3, n) : 0;
  for (; i < n; ++i)
    if (window3[i] == 0 && weight3[i] != 0) dst[i] = MaskBlendByte(pic[i], dst[i], weight3[i]);
}

// Rounds up, so a part block at the end counts as one; callers size their classes arrays with
// this.
size_t PlanBlocks(size_t n) { return (n + kernels::kPlanBlock - 1) / kernels::kPlanBlock; }
// Gives each block one class so that uniform blocks can skip work: all kept, all faded (0), all
// picture (10), or else blended. A block with some kept bytes is mixed, because those must not be
// written.
void ClassifyPlanRow(uint8_t* classes, const uint8_t* plan, size_t n) {
  constexpr size_t kBlock = kernels::kPlanBlock;
  // Counts, not early exits, so that the loop runs on whole vectors.
  const auto classOf = [&](size_t at, size_t end) {
    uint32_t kept = 0, faded = 0, hers = 0;
    for (size_t i = at; i < end; ++i) {
      kept += plan[i] == kPlanKeep;
      faded += plan[i] == 0;
      hers += plan[i] == 10;
    }
    const size_t all = end - at;  // at most a block
    if (kept == all) return kernels::kPlanKept;
    if (faded == all) return kernels::kPlanFaded;
    if (hers == all) return kernels::kPlanHers;
    return kept == 0 ? kernels::kPlanBlended : kernels::kPlanMixed;
  };
  size_t c = 0;
  for (size_t at = 0; at + kBlock <= n; at += kBlock) classes[c++] = classOf(at, at + kBlock);
  // The last block ends with the row (the kernels' overlap), or is the row.
  if (n % kBlock) classes[c] = classOf(n < kBlock ? 0 : n - kBlock, n);
}
// Fades from into to, then lays pic over the result by the plan's tenths. The classes must come
// from ClassifyPlanRow on this same plan and n; the scalar loop reads the plan directly.
void PlannedFadeRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* pic, const uint8_t* plan,
                    const uint8_t* classes, size_t n, float t) {
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  size_t i = s && s->vector ? a.k.planned(dst, from, to, pic, plan, classes, n, s->form) : 0;
  for (; i < n; ++i)
    if (plan[i] != kPlanKeep) dst[i] = MaskBlendByte(pic[i], SeasonFadeByte(from[i], to[i], t), plan[i]);
}
// Appends one row's blocks to runs, leaving out those fully kept. A nonempty row must span at
// least one block, or the start of its last block would fall before the row.
void AddPlanRuns(std::vector<kernels::PackedRun>& runs, const uint8_t* plan, size_t n, uint16_t row, uint32_t at) {
  constexpr size_t kBlock = kernels::kPlanBlock;
  std::vector<uint8_t> classes(PlanBlocks(n));
  ClassifyPlanRow(classes.data(), plan, n);
  for (size_t c = 0; c < classes.size(); ++c) {
    const uint8_t cls = classes[c];
    if (cls == kernels::kPlanKept) continue;
    // In a row of two and a half blocks the starts are 0, 1 and 1.5 blocks. The overlap is written
    // twice with the same result, as the output doesn't depend on dst.
    const size_t start = (c + 1) * kBlock <= n ? c * kBlock : n - kBlock;
    const uint32_t to = at + static_cast<uint32_t>(start);
    kernels::PackedRun* last = runs.empty() ? nullptr : &runs.back();
    // A run grows while class and row match and the block follows on directly. An overlapping last
    // block starts its own run, and the UINT16_MAX test keeps the 16-bit block count from
    // wrapping.
    if (last && last->cls == cls && last->row == row && last->blocks < UINT16_MAX &&
        last->at + last->blocks * kBlock == to)
      ++last->blocks;
    else
      runs.push_back({to, row, static_cast<uint16_t>(start), 1, cls});
  }
}
namespace {
// Says which classes draw on which stream. PackedFadeRows must advance its pointers by the same
// rule, or later runs read the wrong bytes.
bool Reads(PackedSource which, uint8_t cls) {
  switch (which) {
    case PackedSource::Fade: return cls != kernels::kPlanHers;
    case PackedSource::Pic: return cls != kernels::kPlanFaded;
    case PackedSource::Plan: return cls == kernels::kPlanMixed || cls == kernels::kPlanBlended;
  }
  return false;
}
}  // namespace

// Lays the bytes the runs need from one source end to end, in run order, so the fade reads them
// straight through. Pack each stream from the same runs that are later passed to PackedFadeRows.
void PackRunSource(std::vector<uint8_t>& out, const std::vector<kernels::PackedRun>& runs, FadeSource src,
                   PackedSource which) {
  constexpr size_t kBlock = kernels::kPlanBlock;
  size_t total = 0;
  for (const kernels::PackedRun& run : runs)
    if (Reads(which, run.cls)) total += size_t{run.blocks} * kBlock;
  out.resize(total);
  uint8_t* o = out.data();
  for (const kernels::PackedRun& run : runs) {
    if (!Reads(which, run.cls)) continue;
    const size_t n = size_t{run.blocks} * kBlock;
    // Columns left of where the source begins are filled with zeros: a run at column 90 and a
    // source at 100 give 10 zeros, then the source's first byte.
    const size_t zeros = run.column >= src.column ? 0 : std::min(n, src.column - run.column);
    std::memset(o, 0, zeros);
    if (zeros < n)
      std::memcpy(o + zeros, src.start + src.stride * run.row + (run.column + zeros - src.column), n - zeros);
    o += n;
  }
}
// Draws each run at base + at, taking its inputs from the packed streams, which hold no gaps and
// no positions. The order of runs must therefore be the one used for packing.
void PackedFadeRows(uint8_t* base, const std::vector<kernels::PackedRun>& runs, const kernels::PackedStreams& src,
                    float t) {
  const Active& a = Current();
  const FadeSetup* s = a.isa != KernelIsa::Scalar ? &FadeSetupOf(t) : nullptr;
  if (s && s->vector) {
    a.k.packed(base, src, runs.data(), runs.size(), s->form);
    return;
  }
  constexpr size_t kBlock = kernels::kPlanBlock;
  const uint8_t *from = src.from, *to = src.to, *pic = src.pic, *plan = src.plan;
  for (const kernels::PackedRun& run : runs) {
    uint8_t* d = base + run.at;
    const size_t n = size_t{run.blocks} * kBlock;
    switch (run.cls) {
      case kernels::kPlanFaded:
        for (size_t i = 0; i < n; ++i) d[i] = SeasonFadeByte(from[i], to[i], t);
        // pic and plan stay where they are, since nothing was packed in them for a faded run.
        from += n, to += n;
        break;
      case kernels::kPlanHers:
        std::memcpy(d, pic, n);
        pic += n;
        break;
      // Mixed and blended runs read all four streams; the test for kept bytes matters to the mixed
      // ones.
      default:
        for (size_t i = 0; i < n; ++i)
          if (plan[i] != kPlanKeep) d[i] = MaskBlendByte(pic[i], SeasonFadeByte(from[i], to[i], t), plan[i]);
        from += n, to += n, pic += n, plan += n;
        break;
    }
  }
}
void SwapRow(uint8_t* dst, const uint8_t* src, size_t pixels) { SwapAny(Current(), dst, src, pixels); }

// Blends in the pictures' byte order and swaps last, so dst receives finished pixels and is not
// read.
void QuarterBlendSwapRow(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t pixels, uint16_t qa,
                         uint16_t qb) {
  const Active& act = Current();
  uint8_t row[kChunk * 3];
  for (size_t x0 = 0; x0 < pixels; x0 += kChunk) {
    const size_t count = pixels - x0 < kChunk ? pixels - x0 : kChunk;
    const size_t n = count * 3, at = x0 * 3;
    size_t i = act.isa != KernelIsa::Scalar ? act.k.quarter(row, a + at, b + at, n, qa, qb) : 0;
    for (; i < n; ++i) row[i] = QuarterBlendByte(a[at + i], b[at + i], qa, qb);
    SwapAny(act, dst + at, row, count);
  }
}

// Swaps pic before blending, the reverse of the fades, because the blend reads dst and so needs
// both in the screen's byte order.
void MaskBlendSwapRow(uint8_t* dst, const uint8_t* pic, const uint8_t* weight3, const uint8_t* window3,
                      size_t pixels) {
  const Active& a = Current();
  uint8_t swapped[kChunk * 3];
  for (size_t x0 = 0; x0 < pixels; x0 += kChunk) {
    const size_t count = pixels - x0 < kChunk ? pixels - x0 : kChunk;
    const size_t n = count * 3, at = x0 * 3;
    SwapAny(a, swapped, pic + at, count);
    uint8_t* d = dst + at;
    const uint8_t* k = weight3 + at;
    const uint8_t* w = window3 + at;
    size_t i = a.isa != KernelIsa::Scalar ? a.k.maskBlend(d, swapped, k, w, n) : 0;
    for (; i < n; ++i)
      if (w[i] == 0 && k[i] != 0) d[i] = MaskBlendByte(swapped[i], d[i], k[i]);
  }
}

void KeyedSwapRow(uint8_t* dst, const uint8_t* src, size_t pixels) {
  const Active& a = Current();
  const size_t done = a.isa != KernelIsa::Scalar ? a.k.keyedSwap(dst, src, pixels) : 0;
  for (size_t x = done; x < pixels; ++x) {
    const uint8_t* s = src + 3 * x;
    // Pure green (0, 255, 0) is the transparent colour and leaves dst alone; (0, 254, 0) is drawn.
    if (s[0] == 0 && s[1] == 255 && s[2] == 0) continue;
    uint8_t* d = dst + 3 * x;
    d[0] = s[2];
    d[1] = s[1];
    d[2] = s[0];
  }
}

// Copies a byte where its column shares a bit with bits: for bits = 4 a column of 6 copies and one
// of 3 does not.
void SelectRow(uint8_t* dst, const uint8_t* src, const uint8_t* column, size_t n, uint8_t bits) {
  const Active& a = Current();
  const size_t done = a.isa != KernelIsa::Scalar ? a.k.select(dst, src, column, n, bits) : 0;
  for (size_t i = done; i < n; ++i)
    if (column[i] & bits) dst[i] = src[i];
}

namespace {
ByteScaleCall g_byteScale = nullptr;
}  // namespace

// Sends later ScaleBytes calls to call in place of the code here; null brings the built-in path
// back.
void SetByteScaleCall(ByteScaleCall call) { g_byteScale = call; }

// dst may equal src. An installed call comes first, then the plain copy, then the multiplier
// kernel, with the table for whatever is left.
void ScaleBytes(uint8_t* dst, const uint8_t* src, size_t n, const ByteScale& scale) {
  if (g_byteScale) {
    g_byteScale(dst, src, n, scale);
    return;
  }
  if (scale.copy) {
    if (dst != src) std::memmove(dst, src, n);
    return;
  }
  const Active& a = Current();
  if (a.isa == KernelIsa::Scalar || !scale.vector) {
    for (size_t i = 0; i < n; ++i) dst[i] = scale.table[src[i]];
    return;
  }
  const size_t done = a.k.scale(dst, src, n, scale.multiplier);
  // The bytes short of a whole vector go through a buffer of whole ones;
  // the kernel has not written them, so in place they are still the source's.
  constexpr size_t kTail = 32;
  // If the kernel stops after 96 of 100 bytes, the last 4 are scaled in the zero-padded buffer and
  // copied back alone, so nothing past dst + n is written.
  if (const size_t rest = n - done; rest > 0 && rest <= kTail) {
    uint8_t in[kTail] = {}, out[kTail];
    std::memcpy(in, src + done, rest);
    a.k.scale(out, in, kTail, scale.multiplier);
    std::memcpy(dst + done, out, rest);
    return;
  }
  for (size_t i = done; i < n; ++i) dst[i] = scale.table[src[i]];
}

bool SeasonFadeIsVector(float t) { return FadeSetupOf(t).vector; }

KernelIsa BestKernelIsa() { return Detect(); }
// Caps the request at what the CPU supports, which counts on KernelIsa listing the sets from
// weakest to strongest. The swap takes no lock, so call it while no other thread is drawing rows.
void UseKernelIsa(KernelIsa isa) { Current() = Make(isa > Detect() ? Detect() : isa); }
KernelIsa CurrentKernelIsa() { return Current().isa; }
