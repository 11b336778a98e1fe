// Shared fixtures of the sound tests: encoder-made .qv1 files, whole-file
// decoding, and a null device stepped in slices with the worker caught up.
#pragma once

#include <string>
#include <vector>

#include "platform/audio.h"
#include "sound/sound_manager.h"
#include "sound_qv1.h"

namespace soundtest {

// A tone of `seconds` in the given format (distinct per seed).
std::vector<int16_t> Tone(const sampledata::Mp3Params& p, double seconds, int seed);
// Writes bytes to dir + name and returns the path.
std::string WriteFile(const std::string& dir, const std::string& name,
                      const std::vector<uint8_t>& bytes);
// The .qv1 of a tone, written to dir + name.
std::string WriteTone(const std::string& dir, const std::string& name,
                      const sampledata::Mp3Params& p, double seconds, int seed);
// Every PCM byte the decoder gives for the file (empty when it fails).
std::vector<uint8_t> DecodeAll(const std::string& path);
// Little-endian 16-bit samples of a byte string.
std::vector<int16_t> Samples(const std::vector<uint8_t>& bytes);

// A null device installed for the test's lifetime.
class NullDevice {
 public:
  explicit NullDevice(uint32_t rate = 44100, uint16_t channels = 2);
  ~NullDevice();
  plat::NullAudioDevice dev;
};

// Mixes `frames` in slices, waiting for the worker after each slice so that
// every notification is handled where it fell.
void Pump(plat::NullAudioDevice& dev, CSoundManager& m, uint32_t frames, uint32_t slice = 441);

}  // namespace soundtest
