// The row kernels over a vector type V (SSE2 or AVX2, one 128-bit lane or
// two). Swapped rows go in groups of 4 pixels (12 bytes) a lane, so that
// no pixel straddles a lane; a lane's bytes 12..15 are stored too and
// written again by the next step (or the caller's tail), and where the row
// keeps pixels they hold what was read, so nothing is lost. Included by one source file per instruction
// set, inside its unnamed namespace.

template <class V>
struct Body {
  using T = typename V::T;
  static constexpr size_t kGroup = 12 * V::kLanes;  // bytes done a step
  static constexpr size_t kRead = V::kGroupRead;    // bytes read from a group's start

  // The byte masks of the swaps and spreads, made once a row.
  struct Masks {
    T channel[3];  // bytes 3i + c of a group
    T pixel[4];    // bytes 3i .. 3i + 2 of a group
    T group;       // bytes 0..11
    Masks() {
      group = V::Or(V::Or(V::Pixel(0), V::Pixel(1)), V::Or(V::Pixel(2), V::Pixel(3)));
      for (int c = 0; c < 3; ++c) channel[c] = V::Bytes3(c);
      for (int i = 0; i < 4; ++i) pixel[i] = V::Pixel(i);
    }
  };
  // R G B to B G R within each 12-byte group of a lane.
  static T Swap(T v, const Masks& m) {
    return V::Or(V::Or(V::And(V::ShiftDown2(v), m.channel[0]), V::And(v, m.channel[1])),
                 V::And(V::ShiftUp2(v), m.channel[2]));
  }
  // Bytes 0..3 of each lane spread to 3 bytes each.
  static T Spread(T b, const Masks& m) {
    const T twice = V::Unpack8Lo(b, b);
    const T u = V::Unpack16Lo(twice, twice);  // each byte 4 times
    T out = V::And(u, m.pixel[0]);
    out = V::Or(out, V::And(V::ShiftDown1(u), m.pixel[1]));
    out = V::Or(out, V::And(V::ShiftDown2(u), m.pixel[2]));
    return V::Or(out, V::And(V::ShiftDown3(u), m.pixel[3]));
  }

  static T Fade16(T a, T b, T k, bool mirrored) {
    if (mirrored) {
      const T d = V::Sub16(a, b);
      return V::Add16(b, V::MulHi16(V::Add16(d, d), k));
    }
    const T d = V::Sub16(b, a);
    return V::Add16(a, V::MulHi16(V::Add16(d, d), k));
  }
  static T Fade(T a, T b, T k, bool mirrored) {
    const T z = V::Zero();
    return V::Pack(Fade16(V::Unpack8Lo(a, z), V::Unpack8Lo(b, z), k, mirrored),
                   Fade16(V::Unpack8Hi(a, z), V::Unpack8Hi(b, z), k, mirrored));
  }

  template <bool kMirrored, bool kWindowed>
  static size_t FadeRowOf(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window,
                          size_t pixels, int16_t weight) {
    const size_t n = pixels * 3;
    const T k = V::Set16(weight);
    const Masks m;
    size_t i = 0;
    for (; i + kRead <= n; i += kGroup) {
      T r = Fade(Swap(V::LoadGroups(from + i), m), Swap(V::LoadGroups(to + i), m), k, kMirrored);
      if (kWindowed) {
        const T draw = V::And(V::Eq8(Spread(V::LoadMask4(window + i / 3), m), V::Zero()), m.group);
        r = V::Or(V::And(draw, r), V::AndNot(draw, V::LoadGroups(dst + i)));
      }
      V::StoreGroups(dst + i, r);
    }
    return i / 3;
  }
  static size_t FadeRow(uint8_t* dst, const uint8_t* from, const uint8_t* to, const uint8_t* window,
                        size_t pixels, kernels::FadeForm form) {
    if (form.mirrored) {
      return window ? FadeRowOf<true, true>(dst, from, to, window, pixels, form.k)
                    : FadeRowOf<true, false>(dst, from, to, window, pixels, form.k);
    }
    return window ? FadeRowOf<false, true>(dst, from, to, window, pixels, form.k)
                  : FadeRowOf<false, false>(dst, from, to, window, pixels, form.k);
  }

  static T Quarter16(T a, T b, T qa, T qb) { return V::ShiftRight16By2(V::Add16(V::MulLo16(a, qa), V::MulLo16(b, qb))); }
  static size_t QuarterRow(uint8_t* dst, const uint8_t* a, const uint8_t* b, size_t pixels, uint16_t qa,
                           uint16_t qb) {
    const size_t n = pixels * 3;
    const T wa = V::Set16(static_cast<int16_t>(qa)), wb = V::Set16(static_cast<int16_t>(qb)), z = V::Zero();
    const Masks m;
    size_t i = 0;
    for (; i + kRead <= n; i += kGroup) {
      const T va = Swap(V::LoadGroups(a + i), m), vb = Swap(V::LoadGroups(b + i), m);
      V::StoreGroups(dst + i, V::Pack(Quarter16(V::Unpack8Lo(va, z), V::Unpack8Lo(vb, z), wa, wb),
                                      Quarter16(V::Unpack8Hi(va, z), V::Unpack8Hi(vb, z), wa, wb)));
    }
    return i / 3;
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

  static kernels::IsaKernels Table() { return {FadeRow, QuarterRow, ScaleRow}; }
};
