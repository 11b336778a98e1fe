// What the vector kernels share with their dispatcher: plain data and
// function pointers only, so that nothing inline is compiled for AVX2 and
// then linked into code that runs without it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kernels {

// The season fade in 16 bits: r = a + floor(2 (b - a) k / 65536), or with
// a and b exchanged when mirrored (weights of a half and more).
// doubled: k is 2k already (where that fits), which saves the doubling.
struct FadeForm {
  int16_t k = 0;
  bool mirrored = false;
  bool doubled = false;
};

// A run of a packed plan: blocks of one class (PlanClass, never kept),
// the first at byte at from the base and at byte column of the sources'
// row row, one after another.
struct PackedRun {
  uint32_t at;
  uint16_t row, column, blocks;
  uint8_t cls;
};

// The bytes each source gives the runs that read it, in run order: from
// and to for all but hers blocks, pic for all but faded, plan for the mixes.
struct PackedStreams {
  const uint8_t *from, *to, *pic, *plan;
};

// Each body does the whole vectors or groups it can and returns how many
// bytes (pixels, for swap) it did; the caller finishes with the reference.
struct IsaKernels {
  // fade and quarter write to a buffer that is not a source, so they may
  // finish with a vector that overlaps the one before.
  size_t (*fade)(uint8_t* dst, const uint8_t* from, const uint8_t* to, size_t n, FadeForm form);
  // fade where the window byte is 0, dst kept elsewhere; dst is no source.
  size_t (*fadeMerge)(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window, size_t n,
                      FadeForm form);
  size_t (*quarter)(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, uint16_t qa, uint16_t qb);
  size_t (*swap)(uint8_t* dst, const uint8_t* src, size_t pixels);
  // The keyed swap into dst in place (dst is no source).
  size_t (*keyedSwap)(uint8_t* dst, const uint8_t* src, size_t pixels);
  // Byte-wise with a window byte (and a weight) per byte.
  size_t (*merge)(uint8_t* dst, const uint8_t* src, const uint8_t* window, size_t n);
  size_t (*select)(uint8_t* dst, const uint8_t* src, const uint8_t* column, size_t n, uint8_t bits);
  size_t (*maskBlend)(uint8_t* dst, const uint8_t* pic, const uint8_t* weight, const uint8_t* window, size_t n);
  size_t (*scale)(uint8_t* dst, const uint8_t* src, size_t n, uint16_t multiplier);
  // The planned fade by 32-byte blocks, one class each (PlanClass).
  size_t (*planned)(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* pic, const uint8_t* plan,
                    const uint8_t* classes, size_t n, FadeForm form);
  // The packed plan's runs from their sources' streams (PackRunSource).
  void (*packed)(uint8_t* base, const PackedStreams& src, const PackedRun* runs, size_t count, FadeForm form);
};

// A plan block: every byte kept, every byte faded (weight 0), every byte
// her pixel (weight 10), some other mix, or a mix with no byte kept.
enum PlanClass : uint8_t { kPlanKept, kPlanFaded, kPlanHers, kPlanMixed, kPlanBlended };
constexpr size_t kPlanBlock = 32;

IsaKernels Sse2Kernels();
IsaKernels Avx2Kernels();

}  // namespace kernels
