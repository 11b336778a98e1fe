/*
 * Makes test tones, writes them as .qv1 files, decodes files back to PCM and drives a null audio
 * device. Tone and WriteTone supply input, and DecodeAll with Samples turns a file into comparable
 * values. Pump advances the device and lets the sound manager's worker finish between slices.
 */
#include "sound/sound_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "sound/stream_decoder.h"

namespace soundtest {

std::vector<int16_t> Tone(const sampledata::Mp3Params& p, double seconds, int seed) {
  std::vector<int16_t> pcm;
  auto frames = static_cast<size_t>(seconds * p.rate);
  double f = 220.0 + 37.0 * seed;
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / p.rate;
    auto s = static_cast<int16_t>(12000 * std::sin(2 * 3.14159265358979 * f * t));
    // Frames are interleaved; channels after the first have half the level, so a channel swap is
    // noticeable.
    for (uint16_t c = 0; c < p.channels; ++c) pcm.push_back(c ? static_cast<int16_t>(s / 2) : s);
  }
  return pcm;
}

std::string WriteFile(const std::string& dir, const std::string& name,
                      const std::vector<uint8_t>& bytes) {
  std::string path = dir + name;
  std::FILE* f = std::fopen(path.c_str(), "wb");
  EXPECT_NE(f, nullptr) << path;
  if (f) {
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  return path;
}

std::string WriteTone(const std::string& dir, const std::string& name,
                      const sampledata::Mp3Params& p, double seconds, int seed) {
  return WriteFile(dir, name, sampledata::MakeQv1(Tone(p, seconds, seed), p));
}

std::vector<uint8_t> DecodeAll(const std::string& path) {
  CStreamDecoder d;
  std::vector<uint8_t> all;
  if (!d.AllocOutputFormat() || !d.Open(path.c_str())) return all;
  std::vector<uint8_t> buf(1 << 16);
  for (;;) {
    uint32_t got = 0;
    if (!d.Read(static_cast<uint32_t>(buf.size()), buf.data(), got)) break;
    all.insert(all.end(), buf.begin(), buf.begin() + got);
    // A short read marks the end. If a read fails midway, the bytes decoded so far are returned.
    if (got < buf.size()) break;
  }
  return all;
}

std::vector<int16_t> Samples(const std::vector<uint8_t>& b) {
  std::vector<int16_t> s(b.size() / 2);
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(static_cast<uint16_t>(b[2 * i] | (b[2 * i + 1] << 8)));
  return s;
}

NullDevice::NullDevice(uint32_t rate, uint16_t channels) : dev(rate, channels) {
  plat::SetAudioDevice(&dev);
}

// The device is unregistered before the member dev is destroyed, so no dangling pointer stays
// installed.
NullDevice::~NullDevice() { plat::SetAudioDevice(nullptr); }

void Pump(plat::NullAudioDevice& dev, CSoundManager& m, uint32_t frames, uint32_t slice) {
  while (frames) {
    // 1000 frames in slices of 441 run as 441, 441 and 118. A slice of 0 would loop forever.
    uint32_t n = std::min(frames, slice);
    dev.AdvanceFrames(n);
    ASSERT_TRUE(m.WaitWorkerIdle(5000)) << "worker did not catch up";
    frames -= n;
  }
}

}  // namespace soundtest
