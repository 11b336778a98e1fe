// The mixer: volume in hundredths of a decibel, resampling to the device,
// 8-bit silence, notifications at the consumed byte, and saturation.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio.h"
#include "support/headless_env.h"

namespace {

std::vector<uint8_t> Stereo16(const std::vector<std::pair<int16_t, int16_t>>& frames) {
  std::vector<uint8_t> b;
  for (auto [l, r] : frames)
    for (int16_t s : {l, r}) {
      b.push_back(static_cast<uint8_t>(s));
      b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
  return b;
}

TEST(MixerVolume, GainByVolume) {
  const struct {
    int32_t volume;
    int32_t gain;
  } cases[] = {{0, 65536}, {100, 65536}, {-2000, 6554}, {-600, 32845}, {-400, 41350},
               {-9999, 0},  {-10000, 0},  {-20000, 0}};
  for (auto c : cases) {
    SCOPED_TRACE(c.volume);
    EXPECT_NEAR(plat::VolumeToGain(c.volume), c.gain, 1);
  }
}

TEST(MixerOutput, SameRatePlaysTheBytesAndVolumeActsAtOnce) {
  plat::Mixer m;
  plat::SoundBuffer* b = m.CreateBuffer({44100, 2, 16}, 16);
  ASSERT_NE(b, nullptr);
  auto bytes = Stereo16({{1000, -1000}, {2000, -2000}, {3000, 3000}, {-4000, 4000}});
  b->Write(0, bytes.data(), 16);
  b->Play();
  int16_t out[12];
  m.Mix(out, 6);  // loops after four frames
  const int16_t want[12] = {1000, -1000, 2000, -2000, 3000, 3000, -4000, 4000, 1000, -1000, 2000, -2000};
  EXPECT_TRUE(std::equal(out, out + 12, want));
  b->SetVolume(-600);  // about half
  m.Mix(out, 2);
  EXPECT_NEAR(out[0], 3000 / 2, 20);
  EXPECT_NEAR(out[2], -4000 / 2, 20);
  b->SetVolume(-10000);
  m.Mix(out, 2);
  EXPECT_EQ(out[0], 0);
  EXPECT_EQ(b->Position(), 8u);  // ten frames in: a silent buffer still moves
}

TEST(MixerOutput, HalfRateMonoIsInterpolated) {
  plat::Mixer m;
  plat::SoundBuffer* b = m.CreateBuffer({22050, 1, 16}, 8);
  uint8_t bytes[8] = {0xE8, 0x03, 0xD0, 0x07, 0, 0, 0, 0};  // 1000, 2000, 0, 0
  b->Write(0, bytes, 8);
  b->Play();
  int16_t out[8];
  m.Mix(out, 4);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[1], 1000);  // mono on both sides
  EXPECT_EQ(out[2], 1500);  // half way to the next sample
  EXPECT_EQ(out[4], 2000);
  EXPECT_EQ(out[6], 1000);
  EXPECT_EQ(b->Position(), 4u);
}

TEST(MixerOutput, EightBitSilenceAndMonoDevice) {
  plat::Mixer m;
  m.SetOutputFormat(44100, 1);
  plat::SoundBuffer* quiet = m.CreateBuffer({44100, 1, 8}, 4);
  plat::SoundBuffer* loud = m.CreateBuffer({44100, 2, 16}, 4);
  auto bytes = Stereo16({{30000, 10000}});
  loud->Write(0, bytes.data(), 4);
  quiet->Play();
  loud->Play();
  int16_t out[2];
  m.Mix(out, 2);
  EXPECT_EQ(out[0], 20000);  // the 8-bit buffer starts as 0x80, silent
}

TEST(MixerOutput, SumSaturates) {
  plat::Mixer m;
  auto bytes = Stereo16({{30000, -30000}});
  for (int i = 0; i < 2; ++i) {
    plat::SoundBuffer* b = m.CreateBuffer({44100, 2, 16}, 4);
    b->Write(0, bytes.data(), 4);
    b->Play();
  }
  int16_t out[2];
  m.Mix(out, 1);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
}

// The mixing rule a frame at a time, as plainly as it reads: the current
// frame moved toward the next by the 16-bit fraction, times the gain; a
// frame is consumed, and its notifications fire, when the position moves
// past it.
struct ReferenceVoice {
  plat::PcmFormat format;
  std::vector<uint8_t> data;
  uint32_t pos = 0;
  uint64_t frac = 0;
  int64_t gain = 65536;
  std::vector<uint32_t> notify;
  bool fired = false;

  static int32_t Sample(const uint8_t* p, uint16_t bits) {
    if (bits == 8) return (static_cast<int32_t>(p[0]) - 128) << 8;
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
  }
  void Add(std::vector<int32_t>& acc, uint32_t deviceRate) {
    const uint32_t align = format.BlockAlign(), bytes = format.bits / 8;
    const auto size = static_cast<uint32_t>(data.size());
    const uint64_t step = (static_cast<uint64_t>(format.rate) << 32) / deviceRate;
    const bool stereo = format.channels == 2;
    for (size_t i = 0; i < acc.size() / 2; ++i) {
      const uint8_t* cur = data.data() + pos;
      const uint8_t* nxt = data.data() + (pos + align >= size ? 0 : pos + align);
      int32_t l = Sample(cur, format.bits), r = stereo ? Sample(cur + bytes, format.bits) : l;
      if (frac != 0) {
        const auto t = static_cast<int64_t>(frac >> 16);
        const int32_t l1 = Sample(nxt, format.bits), r1 = stereo ? Sample(nxt + bytes, format.bits) : l1;
        l += static_cast<int32_t>(((l1 - l) * t) >> 16);
        r += static_cast<int32_t>(((r1 - r) * t) >> 16);
      }
      acc[2 * i] += static_cast<int32_t>((l * gain) >> 16);
      acc[2 * i + 1] += static_cast<int32_t>((r * gain) >> 16);
      for (frac += step; frac >= uint64_t{1} << 32; frac -= uint64_t{1} << 32) {
        for (uint32_t off : notify) fired |= off >= pos && off < pos + align;
        pos = pos + align >= size ? 0 : pos + align;
      }
    }
  }
};

// The voices mixed into n frames of a device at 44.1 kHz: the sums
// clamped, a mono device the mean of left and right.
std::vector<int16_t> ReferenceMix(std::vector<ReferenceVoice*> voices, uint32_t n, uint16_t channels) {
  std::vector<int32_t> acc(size_t{n} * 2, 0);
  for (ReferenceVoice* v : voices) v->Add(acc, 44100);
  std::vector<int16_t> out;
  for (uint32_t i = 0; i < n; ++i) {
    const int32_t l = std::clamp(acc[2 * i], -32768, 32767), r = std::clamp(acc[2 * i + 1], -32768, 32767);
    if (channels == 1) {
      out.push_back(static_cast<int16_t>((l + r) / 2));
    } else {
      out.push_back(static_cast<int16_t>(l));
      out.push_back(static_cast<int16_t>(r));
    }
  }
  return out;
}

// Each format has a loop of its own, a buffer at the device's rate one
// with no interpolation: held to the rule, mix by mix, in the samples, the
// position and each notification, beside a resampled buffer and with sums
// that saturate.
TEST(MixerOutput, LoopsForEachFormatMatchTheMixingRule) {
  const struct {
    plat::PcmFormat format;
    uint32_t bytes, start;
    int32_t volume;
  } cases[] = {
      {{44100, 2, 16}, 4000, 0, 0},
      {{44100, 1, 16}, 998, 6, -600},
      {{44100, 2, 8}, 602, 100, -1},
      {{44100, 1, 8}, 77, 3, -3000},
      {{22050, 2, 16}, 800, 8, -200},
      {{22050, 1, 8}, 301, 0, 0},
      {{11025, 1, 16}, 500, 20, -900},
      {{32000, 2, 16}, 1200, 4, 0},
      {{48000, 2, 8}, 1000, 2, -50},
  };
  const uint32_t chunks[] = {1, 7, 300, 2048, 5, 1000, 2048};
  uint32_t seed = 12345;
  auto noise = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return static_cast<uint8_t>(seed >> 23);
  };
  for (const uint16_t channels : {2, 1}) {
    for (const auto& c : cases) {
      const uint32_t align = c.format.BlockAlign();
      std::vector<uint8_t> bytes(c.bytes), other(300);
      for (auto& v : bytes) v = noise();
      for (auto& v : other) v = noise();
      // One notification at a time, each of which must fire in the same
      // mix; then all of them in one list.
      const std::vector<uint32_t> offsets{0u, align - 1u, c.bytes / 2, c.bytes - 1, c.start, c.start + align, c.bytes};
      std::vector<std::vector<uint32_t>> lists;
      for (uint32_t off : offsets) lists.push_back({off});
      lists.push_back(offsets);
      for (const std::vector<uint32_t>& notify : lists) {
        SCOPED_TRACE(testing::Message() << c.format.channels << " x " << c.format.bits << " bits, "
                                        << c.bytes << " bytes, device " << channels << ", notify at "
                                        << notify.front() << (notify.size() > 1 ? " and the rest" : ""));
        plat::Mixer m;
        plat::WaitList events(1);
        m.SetOutputFormat(44100, channels);
        plat::SoundBuffer* b = m.CreateBuffer(c.format, c.bytes);
        b->Write(0, bytes.data(), c.bytes);
        b->SetPosition(c.start);
        b->SetVolume(c.volume);
        b->SetNotify(notify, &events, 0);
        b->Play();
        plat::SoundBuffer* resampled = m.CreateBuffer({22050, 1, 16}, 300);
        resampled->Write(0, other.data(), 300);
        resampled->Play();
        ReferenceVoice voice{c.format, bytes, c.start, 0, plat::VolumeToGain(c.volume), notify, false};
        ReferenceVoice second{{22050, 1, 16}, other, 0, 0, 65536, {}, false};
        for (const uint32_t n : chunks) {
          std::vector<int16_t> a(size_t{n} * channels);
          m.Mix(a.data(), n);
          voice.fired = false;
          ASSERT_EQ(a, ReferenceMix({&voice, &second}, n, channels)) << n << " frames";
          ASSERT_EQ(b->Position(), voice.pos);
          ASSERT_EQ(events.IsSet(0), voice.fired) << n << " frames";
          events.Reset(0);
        }
      }
    }
  }
}

TEST(MixerNotify, FiresWhenTheByteIsConsumed) {
  plat::Mixer m;
  plat::WaitList events(2);
  plat::SoundBuffer* b = m.CreateBuffer({44100, 2, 16}, 400);  // 100 frames
  b->SetNotify({199, 399}, &events, 1);
  b->Play();
  std::vector<int16_t> out(400);
  m.Mix(out.data(), 49);  // bytes 0..195
  EXPECT_FALSE(events.IsSet(1));
  m.Mix(out.data(), 1);  // bytes 196..199
  EXPECT_TRUE(events.IsSet(1));
  events.Reset(1);
  m.Mix(out.data(), 49);
  EXPECT_FALSE(events.IsSet(1));
  m.Mix(out.data(), 1);  // the last frame, then the wrap
  EXPECT_TRUE(events.IsSet(1));
  EXPECT_EQ(b->Position(), 0u);
  EXPECT_FALSE(events.IsSet(0));
}

TEST(MixerNotify, StoppedBufferNeitherMovesNorNotifies) {
  plat::Mixer m;
  plat::WaitList events(1);
  plat::SoundBuffer* b = m.CreateBuffer({44100, 2, 16}, 40);
  b->SetNotify({3}, &events, 0);
  b->Play();
  b->Stop();
  int16_t out[20];
  m.Mix(out, 10);
  EXPECT_FALSE(events.IsSet(0));
  EXPECT_EQ(b->Position(), 0u);
  m.DestroyBuffer(b);
  m.Mix(out, 10);
}

TEST(MixerBuffers, RefusesFormatsItCannotPlay) {
  plat::Mixer m;
  EXPECT_EQ(m.CreateBuffer({44100, 2, 24}, 600), nullptr);
  EXPECT_EQ(m.CreateBuffer({44100, 3, 16}, 600), nullptr);
  EXPECT_EQ(m.CreateBuffer({0, 2, 16}, 600), nullptr);
  EXPECT_EQ(m.CreateBuffer({44100, 2, 16}, 6), nullptr);  // not whole frames
  EXPECT_NE(m.CreateBuffer({22050, 1, 8}, 7), nullptr);
}

}  // namespace

namespace {

TEST(MixerNullDevice, FollowsTheTestClock) {
  qvtest::ResetHeadless();
  plat::NullAudioDevice dev(22050, 1);
  dev.AdvanceToClock();
  EXPECT_TRUE(dev.output.empty());
  qvtest::Clock().AdvanceMs(15);
  dev.AdvanceToClock();
  qvtest::Clock().AdvanceMs(15);
  dev.AdvanceToClock();
  EXPECT_EQ(dev.output.size(), 661u);  // 30 ms, the odd frame carried over
}

}  // namespace
