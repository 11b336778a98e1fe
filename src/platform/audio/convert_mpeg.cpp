// The MPEG converter on libmpg123 in feed mode. It always takes the whole
// block; decoded samples that do not fit wait inside for the next call.
#include <mpg123.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/audio_convert.h"

namespace plat {

WaveFormatEx ParseWaveFormat(const uint8_t* b) {
  auto u16 = [b](int at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); };
  auto u32 = [b](int at) {
    return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16)) |
           (static_cast<uint32_t>(b[at + 3]) << 24);
  };
  WaveFormatEx f;
  f.formatTag = u16(0);
  f.channels = u16(2);
  f.samplesPerSec = u32(4);
  f.avgBytesPerSec = u32(8);
  f.blockAlign = u16(12);
  f.bitsPerSample = u16(14);
  f.cbSize = u16(16);
  return f;
}

namespace {

std::atomic<ConverterFactory> g_factory{nullptr};

class MpegConverter : public SoundConverter {
 public:
  ~MpegConverter() override {
    if (mh_) mpg123_delete(mh_);
  }

  bool Suggest(const WaveFormatEx& s, WaveFormatEx& pcm) override {
    if (s.formatTag != kWaveFormatMpegLayer3 || s.channels < 1 || s.channels > 2 ||
        s.samplesPerSec < 8000 || s.samplesPerSec > 48000)
      return false;
    pcm = WaveFormatEx{};
    pcm.formatTag = kWaveFormatPcm;
    pcm.channels = s.channels;
    pcm.samplesPerSec = s.samplesPerSec;
    pcm.bitsPerSample = 16;
    pcm.blockAlign = static_cast<uint16_t>(2 * s.channels);
    pcm.avgBytesPerSec = pcm.samplesPerSec * pcm.blockAlign;
    return true;
  }

  bool Open(const WaveFormatEx& s, const WaveFormatEx& pcm) override {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    if (pcm.formatTag != kWaveFormatPcm || pcm.bitsPerSample != 16) return false;
    int err = MPG123_OK;
    mh_ = mpg123_new(nullptr, &err);
    if (!mh_) return false;
    // The stream is made to match the promised format whatever its frames say.
    long flags = MPG123_QUIET | (pcm.channels == 1 ? MPG123_FORCE_MONO : MPG123_FORCE_STEREO);
    mpg123_param(mh_, MPG123_ADD_FLAGS, flags, 0);
    mpg123_param(mh_, MPG123_FORCE_RATE, static_cast<long>(pcm.samplesPerSec), 0);
    mpg123_format_none(mh_);
    if (mpg123_format(mh_, static_cast<long>(pcm.samplesPerSec),
                      pcm.channels == 1 ? MPG123_MONO : MPG123_STEREO,
                      MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_open_feed(mh_) != MPG123_OK)
      return false;
    // Worst case estimate from the stated bit rate, kept within sane bounds.
    uint64_t srcRate = std::max<uint32_t>(s.avgBytesPerSec, 4000);
    ratio_ = static_cast<uint32_t>(std::clamp<uint64_t>(
        (static_cast<uint64_t>(pcm.avgBytesPerSec) + srcRate - 1) / srcRate, 4, 48));
    return true;
  }

  uint32_t OutputSize(uint32_t sourceBytes) override { return sourceBytes * ratio_ * 2 + 9216; }

  bool Convert(const uint8_t* src, uint32_t srcLen, uint32_t& used, uint8_t* dst,
               uint32_t dstCap, uint32_t& produced) override {
    used = 0;
    produced = 0;
    if (!mh_ || broken_) return false;
    if (srcLen && mpg123_feed(mh_, src, srcLen) != MPG123_OK) return false;
    used = srcLen;
    while (produced < dstCap) {
      size_t done = 0;
      int r = mpg123_read(mh_, dst + produced, dstCap - produced, &done);
      produced += static_cast<uint32_t>(done);
      if (r == MPG123_NEW_FORMAT || (r == MPG123_OK && done > 0)) continue;
      if (r == MPG123_NEED_MORE || r == MPG123_DONE || r == MPG123_OK) break;
      // Bytes that are not MPEG audio (a tag or padding after the frames):
      // what was decoded before them stands, and the next call fails.
      broken_ = true;
      return produced > 0;
    }
    return true;
  }

 private:
  mpg123_handle* mh_ = nullptr;
  bool broken_ = false;
  uint32_t ratio_ = 16;
};

}  // namespace

std::unique_ptr<SoundConverter> NewMpegConverter() { return std::make_unique<MpegConverter>(); }

std::unique_ptr<SoundConverter> NewSoundConverter() {
  ConverterFactory f = g_factory.load();
  return f ? f() : NewMpegConverter();
}

void SetConverterFactory(ConverterFactory f) { g_factory = f; }

}  // namespace plat
