// The row kernels over a vector type V (SSE2 or AVX2, one 128-bit lane or
// two). The blends go byte-wise over whole vectors; the swap from R G B to
// B G R goes in groups of 4 pixels (12 bytes) a lane, so that
// no pixel straddles a lane; a lane's bytes 12..15 are stored too and
// written again by the next step (or the caller's tail). Included by one source file per instruction
// set, inside its unnamed namespace.

template <class V>
struct Body {
  using T = typename V::T;
  static constexpr size_t kGroup = 12 * V::kLanes;  // bytes done a step
  static constexpr size_t kRead = V::kGroupRead;    // bytes read from a group's start

  // 16-bit work on each lane's low and high eight bytes, widened with
  // zeros and packed back: in-lane unpacks and the in-lane pack undo each
  // other, so the bytes keep their order. op must give 0..255 in each
  // 16-bit lane (the pack saturates).
  template <typename Op>
  static T Bytewise(T a, T b, const Op& op) {
    const T z = V::Zero();
    return V::Pack(op(V::Unpack8Lo(a, z), V::Unpack8Lo(b, z)), op(V::Unpack8Hi(a, z), V::Unpack8Hi(b, z)));
  }
  template <bool kMirrored, bool kDoubled>
  static T Fade(T a, T b, T k) {
    return Bytewise(a, b, [k](T x, T y) {
      const T d = kMirrored ? V::Sub16(x, y) : V::Sub16(y, x);
      const T step = kDoubled ? V::MulHi16(d, k) : V::MulHi16(V::Add16(d, d), k);
      return V::Add16(kMirrored ? y : x, step);
    });
  }
  // Calls body.template operator()<kMirrored, kDoubled>() for the form.
  template <typename Body>
  static size_t ByForm(kernels::FadeForm form, const Body& body) {
    if (form.doubled) return form.mirrored ? body.template operator()<true, true>() : body.template operator()<false, true>();
    return form.mirrored ? body.template operator()<true, false>() : body.template operator()<false, false>();
  }

  // Byte-wise over whole vectors, in the pictures' own order.
  template <bool kMirrored, bool kDoubled>
  static size_t FadeBytesOf(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, int16_t weight) {
    if (n < V::kBytes) return 0;
    // No step from the nearer picture: that picture as it is.
    if (weight == 0) {
      std::memcpy(dst, kMirrored ? b : a, n);
      return n;
    }
    const T k = V::Set16(weight);
    // The first vector, then the rest from dst's first aligned byte on.
    V::Store(dst, Fade<kMirrored, kDoubled>(V::Load(a), V::Load(b), k));
    for (size_t i = V::kBytes - reinterpret_cast<uintptr_t>(dst) % V::kBytes; i + V::kBytes <= n; i += V::kBytes)
      V::Store(dst + i, Fade<kMirrored, kDoubled>(V::Load(a + i), V::Load(b + i), k));
    // The last vector again over the end: dst is not a source.
    const size_t last = n - V::kBytes;
    V::Store(dst + last, Fade<kMirrored, kDoubled>(V::Load(a + last), V::Load(b + last), k));
    return n;
  }
  static size_t FadeBytes(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, kernels::FadeForm form) {
    return ByForm(form, [&]<bool kM, bool kD>() { return FadeBytesOf<kM, kD>(dst, a, b, n, form.k); });
  }

  // The fade where the window byte is 0, dst kept elsewhere. Repeating a
  // vector changes nothing, so the last one may overlap the one before.
  template <bool kMirrored, bool kDoubled>
  static size_t FadeMergeOf(uint8_t* dst, const uint8_t* a, const uint8_t* b, const uint8_t* window, size_t n,
                            int16_t weight) {
    if (n < V::kBytes) return 0;
    const T k = V::Set16(weight), z = V::Zero();
    const auto one = [&](size_t i) {
      const T draw = V::Eq8(V::Load(window + i), z);
      if (V::NoneSet(draw)) return;  // all kept
      const T f = Fade<kMirrored, kDoubled>(V::Load(a + i), V::Load(b + i), k);
      V::Store(dst + i, V::Or(V::And(draw, f), V::AndNot(draw, V::Load(dst + i))));
    };
    for (size_t i = 0; i + V::kBytes <= n; i += V::kBytes) one(i);
    one(n - V::kBytes);
    return n;
  }
  static size_t FadeMerge(uint8_t* dst, const uint8_t* a, const uint8_t* b, const uint8_t* window, size_t n,
                          kernels::FadeForm form) {
    return ByForm(form, [&]<bool kM, bool kD>() { return FadeMergeOf<kM, kD>(dst, a, b, window, n, form.k); });
  }

  // floor((a + b) / 2): the rounded-up average less the bit it rounded.
  static T FloorAverage(T a, T b) { return V::Sub8(V::Average8(a, b), V::And(V::Xor(a, b), V::Set8(1))); }

  template <typename Op>
  static size_t Vectors(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, const Op& op) {
    for (size_t i = 0; i + V::kBytes <= n; i += V::kBytes) V::Store(dst + i, op(V::Load(a + i), V::Load(b + i)));
    const size_t last = n - V::kBytes;
    V::Store(dst + last, op(V::Load(a + last), V::Load(b + last)));
    return n;
  }

  // Quarters that sum to 4 are a copy or averages: (2 a + 2 b) / 4 is one
  // floor average, (3 a + b) / 4 that of a and floor((a + b) / 2).
  static size_t QuarterBytes(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t n, uint16_t qa, uint16_t qb) {
    if (n < V::kBytes) return 0;
    if (qa + qb == 4) {
      switch (qa) {
        case 4: std::memcpy(dst, a, n); return n;
        case 0: std::memcpy(dst, b, n); return n;
        case 2: return Vectors(dst, a, b, n, [](T x, T y) { return FloorAverage(x, y); });
        case 3: return Vectors(dst, a, b, n, [](T x, T y) { return FloorAverage(x, FloorAverage(x, y)); });
        case 1: return Vectors(dst, a, b, n, [](T x, T y) { return FloorAverage(y, FloorAverage(x, y)); });
      }
    }
    const T wa = V::Set16(static_cast<int16_t>(qa)), wb = V::Set16(static_cast<int16_t>(qb));
    const auto quarter = [wa, wb](T x, T y) { return V::ShiftRight16(V::Add16(V::MulLo16(x, wa), V::MulLo16(y, wb)), 2); };
    return Vectors(dst, a, b, n, [&](T x, T y) { return Bytewise(x, y, quarter); });
  }

  // R G B pixels of src into B G R pixels of dst.
  static size_t SwapPixels(uint8_t* dst, const uint8_t* src, size_t pixels) {
    const size_t n = pixels * 3;
    const typename V::SwapConstants c;
    size_t i = 0;
    for (; i + kRead <= n; i += kGroup) V::StoreGroups(dst + i, V::SwapGroups(V::LoadGroups(src + i), c));
    return i / 3;
  }

  // The keyed swap in place: dst = src swapped, except where src is the key
  // green. A step stores its groups' bytes alone, and a pixel done twice
  // comes out the same, so a last step may overlap.
  static size_t KeyedSwap(uint8_t* dst, const uint8_t* src, size_t pixels) {
    const size_t n = pixels * 3;
    if (n < kRead) return 0;
    const typename V::SwapConstants c;
    const T green = V::KeyGreen(), starts = V::PixelStarts();
    const auto step = [&](size_t i) {
      const T v = V::LoadGroups(src + i);
      const T eq = V::Eq8(v, green);
      const T start = V::And(V::And(eq, starts), V::And(V::ShiftDown1(eq), V::ShiftDown2(eq)));
      const T key = V::Or(start, V::Or(V::ShiftUp1(start), V::ShiftUp2(start)));
      const T d = V::LoadGroups(dst + i);
      V::StoreGroupBytes(dst + i, V::Or(V::And(key, d), V::AndNot(key, V::SwapGroups(v, c))));
    };
    size_t i = 0;
    for (; i + kRead <= n; i += kGroup) step(i);
    // The last whole group that ends short of the row, from a pixel's start.
    const size_t last = (n - kRead) / 3 * 3;
    if (last + kGroup <= i) return i / 3;
    step(last);
    return (last + kGroup) / 3;
  }

  // dst = src where the window byte is 0. Repeating a vector changes
  // nothing, so the last one may overlap the one before.
  static size_t Merge(uint8_t* dst, const uint8_t* src, const uint8_t* window, size_t n) {
    if (n < V::kBytes) return 0;
    const T z = V::Zero();
    const auto one = [&](size_t i) {
      const T draw = V::Eq8(V::Load(window + i), z);
      V::Store(dst + i, V::Or(V::And(draw, V::Load(src + i)), V::AndNot(draw, V::Load(dst + i))));
    };
    for (size_t i = 0; i + V::kBytes <= n; i += V::kBytes) one(i);
    one(n - V::kBytes);
    return n;
  }

  // dst = src where the column byte has one of bits; the last vector may
  // overlap the one before, as in Merge.
  static size_t Select(uint8_t* dst, const uint8_t* src, const uint8_t* column, size_t n, uint8_t bits) {
    if (n < V::kBytes) return 0;
    const T z = V::Zero(), b = V::Set8(static_cast<int8_t>(bits));
    const auto one = [&](size_t i) {
      const T kept = V::Eq8(V::And(V::Load(column + i), b), z);
      V::Store(dst + i, V::Or(V::AndNot(kept, V::Load(src + i)), V::And(kept, V::Load(dst + i))));
    };
    for (size_t i = 0; i + V::kBytes <= n; i += V::kBytes) one(i);
    one(n - V::kBytes);
    return n;
  }

  // The blend-mask rule byte by byte: where the window byte is 0 and the
  // weight k is not, dst = (pic k + dst (10 - k)) / 10.
  static size_t MaskBlend(uint8_t* dst, const uint8_t* pic, const uint8_t* weight, const uint8_t* window, size_t n) {
    const T low = V::Set16(0x00FF), ten = V::Set16(10), tenth = V::Set16(6554), z = V::Zero();
    // x / 10 for x up to 2550 as (x 6554) >> 16.
    const auto blend = [&](T p, T d, T k) {
      return V::MulHiU16(V::Add16(V::MulLo16(p, k), V::MulLo16(d, V::Sub16(ten, k))), tenth);
    };
    size_t i = 0;
    for (; i + V::kBytes <= n; i += V::kBytes) {
      const T k = V::Load(weight + i);
      const T take = V::AndNot(V::Eq8(k, z), V::Eq8(V::Load(window + i), z));
      if (V::NoneSet(take)) continue;  // nothing of her here
      const T p = V::Load(pic + i), d = V::Load(dst + i);
      const T even = blend(V::And(p, low), V::And(d, low), V::And(k, low));
      const T odd = blend(V::ShiftRight16(p, 8), V::ShiftRight16(d, 8), V::ShiftRight16(k, 8));
      const T r = V::Or(even, V::ShiftLeft16(odd, 8));
      V::Store(dst + i, V::Or(V::And(take, r), V::AndNot(take, d)));
    }
    return i;
  }

  static size_t ScaleRow(uint8_t* dst, const uint8_t* src, size_t n, uint16_t multiplier) {
    const T m = V::Set16(static_cast<int16_t>(multiplier)), z = V::Zero();
    size_t i = 0;
    for (; i + V::kBytes <= n; i += V::kBytes) {
      const T v = V::Load(src + i);
      V::Store(dst + i, V::Pack(V::MulHiU16(V::Unpack8Lo(v, z), m), V::MulHiU16(V::Unpack8Hi(v, z), m)));
    }
    return i;
  }

  // The fade and her pixels over it by a plan byte per byte, a block at a
  // time by its class. A block is done from its sources alone (kept bytes
  // are never written), so the row's last block may overlap the one before.
  template <bool kMirrored, bool kDoubled>
  static size_t PlannedOf(uint8_t* dst, const uint8_t* a, const uint8_t* b, const uint8_t* pic, const uint8_t* plan,
                          const uint8_t* classes, size_t n, int16_t weight) {
    constexpr size_t kBlock = kernels::kPlanBlock;
    if (n < kBlock) return 0;
    const T k = V::Set16(weight), keepByte = V::Set8(-1), low = V::Set16(0x00FF), ten = V::Set16(10),
            tenth = V::Set16(6554);
    const auto blend = [&](T p, T d, T w) {
      return V::MulHiU16(V::Add16(V::MulLo16(p, w), V::MulLo16(d, V::Sub16(ten, w))), tenth);
    };
    // Blocks [from, to) of one class: one branch a run of blocks.
    const auto run = [&](uint8_t cls, size_t from, size_t to) {
      switch (cls) {
        case kernels::kPlanKept:
          return;
        case kernels::kPlanFaded:
          for (size_t i = from; i < to; i += V::kBytes)
            V::Store(dst + i, Fade<kMirrored, kDoubled>(V::Load(a + i), V::Load(b + i), k));
          return;
        case kernels::kPlanHers:
          std::memcpy(dst + from, pic + from, to - from);
          return;
        default:
          for (size_t i = from; i < to; i += V::kBytes) {
            const T p = V::Load(plan + i);
            const T keep = V::Eq8(p, keepByte);
            const T w = V::AndNot(keep, p);  // weight 0 gives the fade itself
            const T f = Fade<kMirrored, kDoubled>(V::Load(a + i), V::Load(b + i), k);
            const T h = V::Load(pic + i);
            const T even = blend(V::And(h, low), V::And(f, low), V::And(w, low));
            const T odd = blend(V::ShiftRight16(h, 8), V::ShiftRight16(f, 8), V::ShiftRight16(w, 8));
            const T r = V::Or(even, V::ShiftLeft16(odd, 8));
            V::Store(dst + i, V::Or(V::AndNot(keep, r), V::And(keep, V::Load(dst + i))));
          }
          return;
      }
    };
    const size_t blocks = n / kBlock;
    for (size_t c = 0; c < blocks;) {
      size_t end = c + 1;
      while (end < blocks && classes[end] == classes[c]) ++end;
      run(classes[c], c * kBlock, end * kBlock);
      c = end;
    }
    if (n % kBlock) run(classes[blocks], n - kBlock, n);
    return n;
  }
  static size_t Planned(uint8_t* dst, const uint8_t* a, const uint8_t* b, const uint8_t* pic, const uint8_t* plan,
                        const uint8_t* classes, size_t n, kernels::FadeForm form) {
    return ByForm(form,
                  [&]<bool kM, bool kD>() { return PlannedOf<kM, kD>(dst, a, b, pic, plan, classes, n, form.k); });
  }

  // The runs of a packed plan, each source read in one stream.
  template <bool kMirrored, bool kDoubled>
  static void PackedOf(uint8_t* base, const kernels::PackedStreams& src, const kernels::PackedRun* runs, size_t count,
                       int16_t weight) {
    constexpr size_t kBlock = kernels::kPlanBlock;
    const T k = V::Set16(weight), keepByte = V::Set8(-1), low = V::Set16(0x00FF), ten = V::Set16(10),
            tenth = V::Set16(6554);
    const auto blend = [&](T p, T d, T w) {
      return V::MulHiU16(V::Add16(V::MulLo16(p, w), V::MulLo16(d, V::Sub16(ten, w))), tenth);
    };
    const uint8_t *from = src.from, *to = src.to, *pic = src.pic, *plan = src.plan;
    // Her byte at weight w over the fade, at byte i of the streams.
    const auto mix = [&](size_t i, T w) {
      const T f = Fade<kMirrored, kDoubled>(V::Load(from + i), V::Load(to + i), k);
      const T h = V::Load(pic + i);
      const T even = blend(V::And(h, low), V::And(f, low), V::And(w, low));
      const T odd = blend(V::ShiftRight16(h, 8), V::ShiftRight16(f, 8), V::ShiftRight16(w, 8));
      return V::Or(even, V::ShiftLeft16(odd, 8));
    };
    for (const kernels::PackedRun* r = runs; r != runs + count; ++r) {
      uint8_t* d = base + r->at;
      const size_t n = size_t{r->blocks} * kBlock;
      switch (r->cls) {
        case kernels::kPlanFaded:
          for (size_t i = 0; i < n; i += V::kBytes)
            V::Store(d + i, Fade<kMirrored, kDoubled>(V::Load(from + i), V::Load(to + i), k));
          from += n, to += n;
          break;
        case kernels::kPlanHers:
          for (size_t i = 0; i < n; i += V::kBytes) V::Store(d + i, V::Load(pic + i));
          pic += n;
          break;
        case kernels::kPlanBlended:  // no byte kept: dst is not read
          for (size_t i = 0; i < n; i += V::kBytes) V::Store(d + i, mix(i, V::Load(plan + i)));
          from += n, to += n, pic += n, plan += n;
          break;
        default:
          for (size_t i = 0; i < n; i += V::kBytes) {
            const T p = V::Load(plan + i);
            const T keep = V::Eq8(p, keepByte);
            const T out = mix(i, V::AndNot(keep, p));  // weight 0 gives the fade itself
            V::Store(d + i, V::Or(V::AndNot(keep, out), V::And(keep, V::Load(d + i))));
          }
          from += n, to += n, pic += n, plan += n;
          break;
      }
    }
  }
  static void Packed(uint8_t* base, const kernels::PackedStreams& src, const kernels::PackedRun* runs, size_t count,
                     kernels::FadeForm form) {
    ByForm(form, [&]<bool kM, bool kD>() {
      PackedOf<kM, kD>(base, src, runs, count, form.k);
      return size_t{0};
    });
  }

  static kernels::IsaKernels Table() {
    return {FadeBytes, FadeMerge, QuarterBytes, SwapPixels, KeyedSwap, Merge, Select, MaskBlend, ScaleRow,
            Planned, Packed};
  }
};
