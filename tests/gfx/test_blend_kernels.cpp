// The vector kernels against the scalar reference, bit for bit: every
// weight the fades use and every byte pair, on each instruction set the
// processor has.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "gfx/blend_kernels.h"
#include "gfx/cross_fades.h"

namespace {

// Every pair (a, b) once: byte i of the rows holds a = i >> 8, b = i & 255;
// then a few bytes more so that the rows end in part of a group.
constexpr size_t kPairs = 65536;
constexpr size_t kPixels = kPairs / 3 + 7;
constexpr size_t kBytes = kPixels * 3;
constexpr size_t kGuard = 64;

struct Rows {
  std::vector<uint8_t> a, b, window, runs;
  Rows() : a(kBytes), b(kBytes), window(kBytes), runs(kBytes) {
    for (size_t i = 0; i < kBytes; ++i) {
      a[i] = static_cast<uint8_t>((i % kPairs) >> 8);
      b[i] = static_cast<uint8_t>(i);
    }
    // A pixel's window byte, once for each channel.
    for (size_t i = 0; i < kBytes; ++i) window[i] = (i / 3 * 7 % 5 == 0) ? static_cast<uint8_t>(i / 3 % 255 + 1) : 0;
    // Shut and open in runs of 1 to 40 pixels: whole vectors of either.
    for (size_t i = 0, run = 1, at = 0; i < kBytes; ++i) {
      if (i / 3 >= at + run) at += run, run = run % 40 + 1;
      runs[i] = run % 2 ? 0 : 9;
    }
  }
};
const Rows& R() {
  static Rows rows;
  return rows;
}

std::vector<KernelIsa> VectorIsas() {
  std::vector<KernelIsa> out;
  if (BestKernelIsa() >= KernelIsa::Sse2) out.push_back(KernelIsa::Sse2);
  if (BestKernelIsa() >= KernelIsa::Avx2) out.push_back(KernelIsa::Avx2);
  return out;
}

// The output of one kernel call on each instruction set, with guard bytes
// after the row that no kernel may touch.
template <typename Call>
void ExpectSameOnEveryIsa(const Call& call, size_t bytes, const std::string& what) {
  const KernelIsa best = BestKernelIsa();
  std::vector<uint8_t> expected(bytes + kGuard, 0x5A);
  UseKernelIsa(KernelIsa::Scalar);
  call(expected.data());
  for (KernelIsa isa : VectorIsas()) {
    std::vector<uint8_t> got(bytes + kGuard, 0x5A);
    UseKernelIsa(isa);
    call(got.data());
    size_t first = 0;
    while (first < got.size() && got[first] == expected[first]) ++first;
    EXPECT_EQ(first, got.size()) << what << " isa " << static_cast<int>(isa) << ": first difference at byte "
                                 << first << " (pixel " << first / 3 << ")";
  }
  UseKernelIsa(best);
}

std::vector<float> SeasonWeights() {
  std::vector<float> w;
  for (uint32_t step = 0; step <= 31; ++step) w.push_back(SeasonFadeWeight(step));
  for (uint32_t u = 1; u <= 30; ++u) w.push_back(static_cast<float>(u) / 30.0f);  // the background's
  w.push_back(0.0f);
  return w;
}

TEST(BlendKernels, SeasonFadeOverAllPairsAndWeights) {
  const Rows& r = R();
  for (float t : SeasonWeights()) {
    const std::string what = "t " + std::to_string(t);
    EXPECT_TRUE(SeasonFadeIsVector(t)) << what;
    ExpectSameOnEveryIsa([&](uint8_t* d) { SeasonFadeSwapRow(d, r.a.data(), r.b.data(), kPixels, t); }, kBytes, what);
    // Windowed: kept pixels keep what was there.
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          for (size_t i = 0; i < kBytes; ++i) d[i] = static_cast<uint8_t>(i * 13);
          SeasonFadeSwapRowMasked(d, r.a.data(), r.b.data(), r.window.data(), kPixels, t);
        },
        kBytes, what + " windowed");
    // In the screen's order already: the same bytes, unswapped.
    ExpectSameOnEveryIsa([&](uint8_t* d) { SeasonFadeRow(d, r.a.data(), r.b.data(), kBytes, t); }, kBytes,
                         what + " unswapped");
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          for (size_t i = 0; i < kBytes; ++i) d[i] = static_cast<uint8_t>(i * 13);
          SeasonFadeRowMasked(d, r.a.data(), r.b.data(), r.window.data(), kBytes, t);
        },
        kBytes, what + " unswapped windowed");
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          for (size_t i = 0; i < kBytes; ++i) d[i] = static_cast<uint8_t>(i * 13);
          SeasonFadeRowMasked(d, r.a.data(), r.b.data(), r.runs.data(), kBytes, t);
        },
        kBytes, what + " unswapped, window in runs");
  }
}

// A fade of pictures swapped first equals the swapped fade of the pictures.
// The planned fade gives what the masked fade and her blend over it give,
// with plans whose blocks are kept, faded, hers or mixed.
TEST(BlendKernels, PlannedFadeMatchesTheFadeAndHerBlend) {
  const Rows& r = R();
  std::vector<uint8_t> pic(kBytes);
  for (size_t i = 0; i < kBytes; ++i) pic[i] = static_cast<uint8_t>(i * 7 + 3);
  // Runs of 1 to 40 pixels of one plan byte each: kept, a weight 0..10.
  std::vector<uint8_t> plan(kBytes), window(kBytes), weight(kBytes);
  for (size_t i = 0, run = 1, at = 0, value = 0; i < kBytes; ++i) {
    if (i / 3 >= at + run) at += run, run = run % 40 + 1, value = (value + 5) % 12;
    plan[i] = value == 11 ? kPlanKeep : static_cast<uint8_t>(value);
    window[i] = value == 11 ? 1 : 0;
    weight[i] = value == 11 ? 0 : static_cast<uint8_t>(value);
  }
  std::vector<uint8_t> classes(PlanBlocks(kBytes));
  ClassifyPlanRow(classes.data(), plan.data(), kBytes);
  const auto under = [&](uint8_t* d) { std::copy(r.b.rbegin(), r.b.rend(), d); };
  for (float t : SeasonWeights()) {
    const std::string what = "t " + std::to_string(t);
    std::vector<uint8_t> expected(kBytes);
    UseKernelIsa(KernelIsa::Scalar);
    under(expected.data());
    SeasonFadeRowMasked(expected.data(), r.a.data(), r.b.data(), window.data(), kBytes, t);
    MaskBlendRow(expected.data(), pic.data(), weight.data(), window.data(), kBytes);
    UseKernelIsa(BestKernelIsa());
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          under(d);
          PlannedFadeRow(d, r.a.data(), r.b.data(), pic.data(), plan.data(), classes.data(), kBytes, t);
          EXPECT_TRUE(std::equal(expected.begin(), expected.end(), d)) << what;
        },
        kBytes, what);
  }
  // A row shorter than a block, and rows that end inside one.
  for (size_t n : {size_t{7}, size_t{32}, size_t{45}, size_t{342}, size_t{1158}}) {
    std::vector<uint8_t> c(PlanBlocks(n));
    ClassifyPlanRow(c.data(), plan.data() + 5, n);
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          under(d);
          PlannedFadeRow(d, r.a.data(), r.b.data(), pic.data(), plan.data() + 5, c.data(), n, SeasonFadeWeight(9));
        },
        kBytes, "row of " + std::to_string(n));
  }
  // Rows of the game's lengths whose last whole block is kept and whose
  // bytes past it are faded, or hers: the tail's block has a class of its own.
  struct Tail {
    size_t n;
    uint8_t tail;
  };
  for (const Tail& c : {Tail{342, 0}, Tail{342, 10}, Tail{1158, 0}, Tail{1158, 10}}) {
    std::vector<uint8_t> p(plan.begin(), plan.begin() + static_cast<ptrdiff_t>(c.n));
    const size_t whole = c.n / kernels::kPlanBlock * kernels::kPlanBlock;
    std::fill(p.begin() + static_cast<ptrdiff_t>(whole - kernels::kPlanBlock),
              p.begin() + static_cast<ptrdiff_t>(whole), kPlanKeep);
    std::fill(p.begin() + static_cast<ptrdiff_t>(whole), p.end(), c.tail);
    std::vector<uint8_t> cls(PlanBlocks(c.n));
    ClassifyPlanRow(cls.data(), p.data(), c.n);
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          under(d);
          PlannedFadeRow(d, r.a.data(), r.b.data(), pic.data(), p.data(), cls.data(), c.n, SeasonFadeWeight(9));
        },
        kBytes, "row of " + std::to_string(c.n) + ", its last whole block kept, the tail at " +
                    std::to_string(c.tail));
  }
}

// The packed fade gives the fade and her blend over it on every byte the
// plan does not keep, and leaves all else, on rows laid out as the screen's
// (stored bottom first, gaps between them) or back to back, from sources of
// their own strides (her picture's from a column on, as 0 left of it):
// rows that are all hers or all faded (one run each), runs of 1 to 40
// pixels of each plan byte, rows that end inside a block.
TEST(BlendKernels, PackedFadeMatchesTheFadeAndHerBlend) {
  const Rows& r = R();
  struct Case {
    size_t n, rows, picFrom;
    bool bottomFirst;
  };
  const Case cases[] = {{32, 3, 0, true},    {45, 4, 40, true},  {342, 5, 0, true}, {1158, 4, 100, true},
                        {1500, 6, 342, true}, {64, 4, 0, false}, {1500, 3, 0, false}};
  for (const Case& c : cases) {
    const size_t n = c.n, rows = c.rows;
    const size_t fromStride = n + 3, toStride = n + 17, picStride = n + 24, dstStride = c.bottomFirst ? n + 100 : n;
    const auto dstRow = [&](size_t y) { return (c.bottomFirst ? rows - 1 - y : y) * dstStride; };
    std::vector<uint8_t> plan(n * rows), pic(picStride * rows);
    for (size_t i = 0; i < pic.size(); ++i) pic[i] = static_cast<uint8_t>(i * 7 + 3);
    for (size_t y = 0; y < rows; ++y)
      for (size_t i = 0, run = 1 + y, at = 0, value = y; i < n; ++i) {
        if (i / 3 >= at + run) at += run, run = run % 40 + 1, value = (value + 5) % 12;
        uint8_t& p = plan[y * n + i];
        p = value == 11 ? kPlanKeep : static_cast<uint8_t>(value);
        if (y == 0) p = 10;
        if (y == 1) p = 0;
      }
    std::vector<kernels::PackedRun> runs;
    for (size_t y = 0; y < rows; ++y)
      AddPlanRuns(runs, plan.data() + y * n, n, static_cast<uint16_t>(y), static_cast<uint32_t>(dstRow(y)));
    // Into room left from an earlier fade.
    std::vector<uint8_t> from(9000, 0xA5), to(from), hers(from), plans(from);
    PackRunSource(from, runs, {r.a.data(), fromStride}, PackedSource::Fade);
    PackRunSource(to, runs, {r.b.data() + 1, toStride}, PackedSource::Fade);
    PackRunSource(hers, runs, {pic.data() + c.picFrom, picStride, c.picFrom}, PackedSource::Pic);
    PackRunSource(plans, runs, {plan.data(), n}, PackedSource::Plan);
    const kernels::PackedStreams src{from.data(), to.data(), hers.data(), plans.data()};
    const size_t size = dstStride * rows;
    const auto under = [&](uint8_t* d) {
      for (size_t i = 0; i < size + kGuard; ++i) d[i] = static_cast<uint8_t>(i * 13 + 1);
    };
    for (float t : SeasonWeights()) {
      const std::string what = "row of " + std::to_string(n) + ", t " + std::to_string(t);
      std::vector<uint8_t> expected(size + kGuard);
      under(expected.data());
      for (size_t y = 0; y < rows; ++y)
        for (size_t i = 0; i < n; ++i) {
          const uint8_t p = plan[y * n + i];
          if (p == kPlanKeep) continue;
          const uint8_t f = SeasonFadeByte(r.a[y * fromStride + i], r.b[1 + y * toStride + i], t);
          expected[dstRow(y) + i] = MaskBlendByte(i < c.picFrom ? 0 : pic[y * picStride + i], f, p);
        }
      ExpectSameOnEveryIsa(
          [&](uint8_t* d) {
            under(d);
            PackedFadeRows(d, runs, src, t);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), d)) << what;
          },
          size, what);
    }
  }
}

TEST(BlendKernels, UnswappedRowsMatchTheSwappedOnSwappedPictures) {
  const Rows& r = R();
  std::vector<uint8_t> a(kBytes), b(kBytes), pic(kBytes), weight(kBytes);
  SwapRow(a.data(), r.a.data(), kPixels);
  SwapRow(b.data(), r.b.data(), kPixels);
  for (size_t i = 0; i < kBytes; ++i) weight[i] = static_cast<uint8_t>(i / 3 % 11);
  for (KernelIsa isa : {KernelIsa::Scalar, KernelIsa::Sse2, KernelIsa::Avx2}) {
    UseKernelIsa(isa);
    const std::string what = "isa " + std::to_string(static_cast<int>(CurrentKernelIsa()));
    for (float t : {SeasonFadeWeight(1), SeasonFadeWeight(15), SeasonFadeWeight(29)}) {
      std::vector<uint8_t> swapped(kBytes), direct(kBytes);
      for (size_t i = 0; i < kBytes; ++i) swapped[i] = direct[i] = static_cast<uint8_t>(i * 13);
      SeasonFadeSwapRowMasked(swapped.data(), r.a.data(), r.b.data(), r.window.data(), kPixels, t);
      SeasonFadeRowMasked(direct.data(), a.data(), b.data(), r.window.data(), kBytes, t);
      EXPECT_EQ(swapped, direct) << what << " t " << t;
    }
    {
      std::vector<uint8_t> swapped(kBytes), direct(kBytes);
      QuarterBlendSwapRow(swapped.data(), r.a.data(), r.b.data(), kPixels, 3, 1);
      QuarterBlendRow(direct.data(), a.data(), b.data(), kBytes, 3, 1);
      EXPECT_EQ(swapped, direct) << what << " quarters";
    }
    std::vector<uint8_t> swapped(r.b), direct(r.b);
    MaskBlendSwapRow(swapped.data(), r.a.data(), weight.data(), r.window.data(), kPixels);
    MaskBlendRow(direct.data(), a.data(), weight.data(), r.window.data(), kBytes);
    EXPECT_EQ(swapped, direct) << what << " mask blend";
    std::vector<uint8_t> back(kBytes);
    SwapRow(back.data(), a.data(), kPixels);
    EXPECT_EQ(back, r.a) << what << " swap twice";
  }
  UseKernelIsa(BestKernelIsa());
}

// The fade's rows land anywhere in the screen: rows from each byte of a
// vector on, of lengths round a vector's, and the event picture's, each
// leaving the bytes round it as they were.
TEST(BlendKernels, SeasonFadeRowsAtEveryAlignment) {
  const Rows& r = R();
  const float t = SeasonFadeWeight(11);
  for (size_t n : {size_t{32}, size_t{33}, size_t{63}, size_t{100}, size_t{780}}) {
    for (size_t at = 0; at < 33; ++at) {
      const std::string what = "row of " + std::to_string(n) + " at byte " + std::to_string(at);
      constexpr size_t kRows = 3, kStride = 800;
      std::vector<uint8_t> expected(kRows * kStride + kGuard, 0x5A);
      for (size_t y = 0; y < kRows; ++y)
        for (size_t i = 0; i < n; ++i)
          expected[at + y * kStride + i] = SeasonFadeByte(r.a[y * 900 + i], r.b[7 + y * 901 + i], t);
      ExpectSameOnEveryIsa(
          [&](uint8_t* d) {
            SeasonFadeRows(d + at, kStride, r.a.data(), 900, r.b.data() + 7, 901, n, kRows, t);
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), d)) << what;
          },
          kRows * kStride, what);
    }
  }
}

TEST(BlendKernels, SeasonFadeKeepsEqualBytesAndSwapsChannels) {
  const uint8_t from[6] = {3, 3, 3, 10, 20, 200}, to[6] = {3, 3, 3, 40, 20, 0};
  for (KernelIsa isa : {KernelIsa::Scalar, KernelIsa::Sse2, KernelIsa::Avx2}) {
    UseKernelIsa(isa);
    uint8_t d[6];
    SeasonFadeSwapRow(d, from, to, 2, SeasonFadeWeight(1));
    EXPECT_EQ(std::vector<uint8_t>(d, d + 6), (std::vector<uint8_t>{3, 3, 3, 193, 20, 11}));
  }
  UseKernelIsa(BestKernelIsa());
}

// Quarters that sum to 4 (copies and averages), and those that sum to
// less (the 16-bit blend).
TEST(BlendKernels, QuarterBlendOverAllPairs) {
  const Rows& r = R();
  const std::pair<uint16_t, uint16_t> weights[] = {{0, 4}, {1, 3}, {2, 2}, {3, 1}, {4, 0},
                                                   {1, 1}, {2, 1}, {0, 3}, {1, 2}, {3, 0}};
  for (const auto& [qa, qb] : weights) {
    const std::string what = "quarters " + std::to_string(qa) + " and " + std::to_string(qb);
    ExpectSameOnEveryIsa([&](uint8_t* d) { QuarterBlendSwapRow(d, r.a.data(), r.b.data(), kPixels, qa, qb); },
                         kBytes, what);
    ExpectSameOnEveryIsa([&](uint8_t* d) { QuarterBlendRow(d, r.a.data(), r.b.data(), kBytes, qa, qb); }, kBytes,
                         "unswapped " + what);
  }
}

TEST(BlendKernels, MaskBlendOverAllPairsAndWeights) {
  const Rows& r = R();
  // Every weight at every pixel across the rows, some pixels shut by the window.
  for (size_t shift = 0; shift < 11; ++shift) {
    std::vector<uint8_t> w(kBytes);
    for (size_t i = 0; i < kBytes; ++i) w[i] = static_cast<uint8_t>((i / 3 * 3 + shift) % 11);
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          std::copy(r.b.begin(), r.b.end(), d);
          MaskBlendSwapRow(d, r.a.data(), w.data(), r.window.data(), kPixels);
        },
        kBytes, "weights shifted " + std::to_string(shift));
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          std::copy(r.b.begin(), r.b.end(), d);
          MaskBlendRow(d, r.a.data(), w.data(), r.window.data(), kBytes);
        },
        kBytes, "unswapped, weights shifted " + std::to_string(shift));
    // Her outline empty in runs: weights 0 where the runs shut.
    std::vector<uint8_t> sparse(w);
    for (size_t i = 0; i < kBytes; ++i)
      if (r.runs[i]) sparse[i] = 0;
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          std::copy(r.b.begin(), r.b.end(), d);
          MaskBlendRow(d, r.a.data(), sparse.data(), r.runs.data() + 3 * 7, kBytes - 3 * 7);
        },
        kBytes, "unswapped, weights in runs " + std::to_string(shift));
  }
  uint8_t d[3] = {100, 0, 255};
  const uint8_t pic[3] = {0, 200, 9}, k5[3] = {5, 5, 5}, open[3] = {};
  MaskBlendSwapRow(d, pic, k5, open, 1);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 3), (std::vector<uint8_t>{54, 100, 127}));
}

TEST(BlendKernels, KeyedSwapSkipsOnlyTheKeyGreen) {
  // Every byte pair as before, then key greens and near misses sown among them.
  std::vector<uint8_t> src = R().a;
  const uint8_t near[4][3] = {{0, 255, 0}, {0, 255, 1}, {1, 255, 0}, {0, 254, 0}};
  for (size_t x = 0; x < kPixels; x += 3) std::copy(near[x / 3 % 4], near[x / 3 % 4] + 3, src.begin() + 3 * x);
  // Rows that end in part of a step, and rows shorter than one.
  for (size_t pixels : {kPixels, kPixels - 1, kPixels - 2, size_t{11}, size_t{10}, size_t{9}, size_t{5}})
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          std::copy(R().b.begin(), R().b.end(), d);
          KeyedSwapRow(d, src.data(), pixels);
        },
        kBytes, "keyed, " + std::to_string(pixels) + " pixels");
  uint8_t d[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  const uint8_t s3[9] = {0, 255, 0, 0, 255, 1, 10, 20, 30};
  KeyedSwapRow(d, s3, 3);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 9), (std::vector<uint8_t>{1, 2, 3, 1, 255, 0, 30, 20, 10}));
}

TEST(BlendKernels, SelectTakesTheBytesWhoseColumnHasABit) {
  // Every column byte against each single bit and a few sets of them, on
  // rows that end in part of a vector and rows shorter than one. What was
  // there differs from src at every byte, the first included.
  const Rows& r = R();
  for (unsigned bits : {0x01u, 0x02u, 0x10u, 0x80u, 0x81u, 0xFFu})
    for (size_t n : {kBytes - 1, kBytes - 2, size_t{31}, size_t{5}})
      ExpectSameOnEveryIsa(
          [&](uint8_t* d) {
            std::copy(r.b.rbegin(), r.b.rend(), d);
            SelectRow(d, r.b.data(), r.b.data() + 1, n, static_cast<uint8_t>(bits));
          },
          kBytes, "select bits " + std::to_string(bits) + " bytes " + std::to_string(n));
  uint8_t d[6] = {1, 2, 3, 4, 5, 6};
  const uint8_t src[6] = {10, 20, 30, 40, 50, 60}, column[6] = {0, 4, 8, 12, 4, 0};
  SelectRow(d, src, column, 6, 4);
  EXPECT_EQ(std::vector<uint8_t>(d, d + 6), (std::vector<uint8_t>{1, 20, 3, 40, 50, 6}));
}

TEST(BlendKernels, ScalesOverAllBytes) {
  std::vector<ByteScale> scales;
  for (uint16_t p = 0; p <= 100; ++p) scales.push_back(PercentScale(p));
  for (uint16_t c = 0; c <= 10; ++c) scales.push_back(TenthsScale(c));
  // The dimming's factors, as its steps compute them.
  for (double f = 1.0; f >= 0; f -= static_cast<double>(0.1f)) scales.push_back(FactorScale(f));
  const Rows& r = R();
  for (size_t i = 0; i < scales.size(); ++i) {
    const ByteScale& s = scales[i];
    for (int v = 0; v < 256; ++v) ASSERT_LE(s.table[v], v);
    EXPECT_TRUE(s.copy || s.vector) << "scale " << i;
    // In place, as the screen passes run.
    ExpectSameOnEveryIsa(
        [&](uint8_t* d) {
          std::copy(r.b.begin(), r.b.end(), d);
          ScaleBytes(d, d, kBytes, s);
        },
        kBytes, "scale " + std::to_string(i));
  }
  // Rows of every length near the vector widths and the dimming's row, in
  // place and from another row, with bytes beyond the row left alone.
  const size_t lengths[] = {1, 5, 15, 16, 17, 31, 32, 33, 47, 63, 64, 65, 1500};
  for (const ByteScale& s : {PercentScale(37), TenthsScale(7), FactorScale(1.0 - 3 * static_cast<double>(0.1f))})
    for (size_t n : lengths)
      for (bool inPlace : {true, false})
        ExpectSameOnEveryIsa(
            [&](uint8_t* d) {
              const uint8_t* src = inPlace ? d : r.b.data() + 11;
              std::copy(r.b.begin() + 7, r.b.begin() + 7 + n, d);
              ScaleBytes(d, src, n, s);
            },
            n, "scale by " + std::to_string(s.multiplier) + " of " + std::to_string(n) + (inPlace ? " in place" : ""));
  EXPECT_EQ(PercentScale(37).table[255], 255 * 37 / 100);
  EXPECT_EQ(TenthsScale(7).table[9], 6);
  EXPECT_EQ(FactorScale(1.0 - static_cast<double>(0.1f)).table[10], 8) << "0.9 - 1.5e-9 times 10";
}

}  // namespace
