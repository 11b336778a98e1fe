/*
 * Turns PCM into MPEG layer-3 frames with LAME and wraps them in a RIFF file. The frames and the
 * format chunk are made separately, so both must be given the same parameters for the header to
 * describe the sound. A failed encoder set-up or first encode call shows only as an empty byte
 * vector.
 */
#include "sound_qv1.h"

#include <lame/lame.h>

#include <cstdio>

#include "sampledata.h"

namespace sampledata {

std::vector<uint8_t> EncodeMp3(const std::vector<int16_t>& pcm, const Mp3Params& p) {
  std::vector<uint8_t> out;
  lame_global_flags* gf = lame_init();
  if (!gf) return out;
  lame_set_num_channels(gf, p.channels);
  lame_set_in_samplerate(gf, static_cast<int>(p.rate));
  lame_set_out_samplerate(gf, static_cast<int>(p.rate));
  lame_set_brate(gf, static_cast<int>(p.kbps));
  lame_set_mode(gf, p.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_quality(gf, 7);
  lame_set_bWriteVbrTag(gf, 0);
  if (lame_init_params(gf) < 0) {
    lame_close(gf);
    return out;
  }
  const int frames = static_cast<int>(pcm.size() / p.channels);
  // LAME's worst case is 1.25 bytes per frame plus 7200, so 1000 frames get 8450 bytes.
  std::vector<uint8_t> buf(static_cast<size_t>(frames) * 5 / 4 + 7200);
  std::vector<int16_t> copy(pcm);  // lame takes non-const buffers
  int n = p.channels == 1
              ? lame_encode_buffer(gf, copy.data(), copy.data(), frames, buf.data(),
                                   static_cast<int>(buf.size()))
              : lame_encode_buffer_interleaved(gf, copy.data(), frames, buf.data(),
                                               static_cast<int>(buf.size()));
  if (n >= 0) {
    out.assign(buf.begin(), buf.begin() + n);
    // The encoder still holds the last samples; the buffer can be reused because its bytes are
    // already in out.
    n = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
    if (n > 0) out.insert(out.end(), buf.begin(), buf.begin() + n);
  }
  lame_close(gf);
  return out;
}

std::vector<uint8_t> Mp3WaveFormat(const Mp3Params& p) {
  std::vector<uint8_t> v;
  PutU16(v, 0x55);  // MPEG layer 3
  PutU16(v, p.channels);
  PutU32(v, p.rate);
  PutU32(v, p.kbps * 1000 / 8);
  PutU16(v, 1);
  PutU16(v, 0);
  PutU16(v, 12);  // extra bytes
  PutU16(v, 1);   // MPEG id
  PutU32(v, 2);   // padding off
  // Bytes per MPEG frame, rounded down: 72 * 32000 / 22050 = 104 at 32 kbps. Rates from 32000 are
  // MPEG-1 with 1152 samples a frame, hence 144; lower ones have 576.
  PutU16(v, static_cast<uint16_t>((p.rate >= 32000 ? 144 : 72) * p.kbps * 1000 / p.rate));
  PutU16(v, 1);
  PutU16(v, 1393);
  return v;
}

std::vector<uint8_t> BuildRiff(const std::string& form, const std::vector<RiffPart>& parts) {
  std::vector<uint8_t> body(form.begin(), form.end());
  body.resize(4, ' ');
  for (const RiffPart& part : parts) {
    for (size_t i = 0; i < 4; ++i) body.push_back(i < part.id.size() ? part.id[i] : ' ');
    // The size leaves out the pad byte: 5 data bytes take 8 + 5 + 1 = 14 in the body, but the
    // field says 5. The RIFF size below does count the pads.
    PutU32(body, static_cast<uint32_t>(part.data.size()));
    body.insert(body.end(), part.data.begin(), part.data.end());
    if (part.data.size() & 1) body.push_back(0);
  }
  std::vector<uint8_t> file{'R', 'I', 'F', 'F'};
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<uint8_t> MakeQv1(const std::vector<int16_t>& pcm, const Mp3Params& p) {
  return BuildRiff("MP3 ", {{"WMA ", Mp3WaveFormat(p)}, {"kelo", EncodeMp3(pcm, p)}});
}

}  // namespace sampledata
