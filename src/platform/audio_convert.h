// Compressed sound to PCM, in the shape of the Audio Compression Manager:
// a format suggestion, a stream opened from source to PCM, and block
// conversions. The real converter decodes MPEG audio with libmpg123; tests
// install doubles through the factory.
#pragma once

#include <cstdint>
#include <memory>

namespace plat {

// WAVEFORMATEX, 18 bytes little-endian.
struct WaveFormatEx {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t cbSize = 0;
};
constexpr uint16_t kWaveFormatPcm = 1;
constexpr uint16_t kWaveFormatMpegLayer3 = 0x55;

WaveFormatEx ParseWaveFormat(const uint8_t* bytes18);

class SoundConverter {
 public:
  virtual ~SoundConverter() = default;
  // The PCM format this source converts to; false when it cannot convert.
  virtual bool Suggest(const WaveFormatEx& source, WaveFormatEx& pcm) = 0;
  virtual bool Open(const WaveFormatEx& source, const WaveFormatEx& pcm) = 0;
  // Output bytes to provide for a block of sourceBytes.
  virtual uint32_t OutputSize(uint32_t sourceBytes) = 0;
  // Converts a block: used receives the source bytes taken, produced the
  // PCM bytes written. srcLen 0 drains what the converter still holds.
  // False when the conversion failed.
  virtual bool Convert(const uint8_t* src, uint32_t srcLen, uint32_t& used,
                       uint8_t* dst, uint32_t dstCap, uint32_t& produced) = 0;
};

using ConverterFactory = std::unique_ptr<SoundConverter> (*)();
// A converter from the installed factory, else the MPEG one.
std::unique_ptr<SoundConverter> NewSoundConverter();
void SetConverterFactory(ConverterFactory f);  // null restores the MPEG one
std::unique_ptr<SoundConverter> NewMpegConverter();

}  // namespace plat
