// Compressed-sound files (.qv1) of our own: RIFF form "MP3 ", a "WMA "
// chunk with the MPEG layer-3 source format, then a "kelo" chunk of MPEG
// frames made with libmp3lame. The pieces are exposed so that tests can
// build broken variants.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

struct Mp3Params {
  uint32_t rate = 22050;
  uint16_t channels = 1;
  uint32_t kbps = 32;
};

// Interleaved 16-bit PCM to MPEG layer-3 frames (no info frame).
std::vector<uint8_t> EncodeMp3(const std::vector<int16_t>& pcm, const Mp3Params& p);
// The 30-byte MPEGLAYER3WAVEFORMAT that describes them.
std::vector<uint8_t> Mp3WaveFormat(const Mp3Params& p);

struct RiffPart {
  std::string id;  // four characters
  std::vector<uint8_t> data;
};
// "RIFF" size form, then each part padded to an even size.
std::vector<uint8_t> BuildRiff(const std::string& form, const std::vector<RiffPart>& parts);
// The whole file for this PCM.
std::vector<uint8_t> MakeQv1(const std::vector<int16_t>& pcm, const Mp3Params& p);

// The tunes: notes of music id 1..15, as MIDI (resource 140 + id) and as
// PCM for the stream files.
std::vector<uint8_t> MakeMidiTune(uint32_t id);
std::vector<int16_t> RenderTune(uint32_t id, const Mp3Params& p);
// A short clip, distinct for every voice number.
std::vector<int16_t> RenderVoiceClip(uint32_t n, const Mp3Params& p);

}  // namespace sampledata
