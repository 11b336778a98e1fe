// The mixer: volume in hundredths of a decibel, resampling to the device,
// 8-bit silence, notifications at the consumed byte, and saturation.
#include <gtest/gtest.h>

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

// Each format has a loop of its own, a buffer at the device's rate one
// with no interpolation: held to the general loop, mix by mix, in the
// samples, the position and each notification, beside a resampled buffer
// and with sums that saturate.
TEST(MixerOutput, LoopsForOneFormatMatchTheGeneralLoop) {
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
      // One notification at a time: each must fire in the same mix.
      for (const uint32_t notifyAt : {0u, align - 1u, c.bytes / 2, c.bytes - 1, c.start, c.start + align}) {
        SCOPED_TRACE(testing::Message() << c.format.channels << " x " << c.format.bits << " bits, "
                                        << c.bytes << " bytes, device " << channels << ", notify at "
                                        << notifyAt);
        plat::Mixer path, general;
        general.UseGeneralLoopOnly(true);
        plat::WaitList pathEvents(1), generalEvents(1);
        plat::SoundBuffer* bufs[2];
        for (plat::Mixer* m : {&path, &general}) {
          m->SetOutputFormat(44100, channels);
          plat::SoundBuffer* b = m->CreateBuffer(c.format, c.bytes);
          b->Write(0, bytes.data(), c.bytes);
          b->SetPosition(c.start);
          b->SetVolume(c.volume);
          b->SetNotify({notifyAt}, m == &path ? &pathEvents : &generalEvents, 0);
          b->Play();
          plat::SoundBuffer* resampled = m->CreateBuffer({22050, 1, 16}, 300);
          resampled->Write(0, other.data(), 300);
          resampled->Play();
          bufs[m == &path ? 0 : 1] = b;
        }
        for (const uint32_t n : chunks) {
          std::vector<int16_t> a(size_t{n} * channels), want(size_t{n} * channels);
          path.Mix(a.data(), n);
          general.Mix(want.data(), n);
          ASSERT_EQ(a, want) << n << " frames";
          ASSERT_EQ(bufs[0]->Position(), bufs[1]->Position());
          ASSERT_EQ(pathEvents.IsSet(0), generalEvents.IsSet(0)) << n << " frames";
          pathEvents.Reset(0);
          generalEvents.Reset(0);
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
