// Our own tunes and voice clips: a short pentatonic phrase per music id,
// written as a MIDI file and rendered as PCM; a two-tone call per voice.
#include <algorithm>
#include <cmath>

#include "sampledata.h"
#include "sound_qv1.h"

namespace sampledata {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kNotes = 24;

struct Note {
  int key;
  int beats;  // in eighths
};

// The sequence depends on id alone, so the MIDI file and the PCM play the same notes. The
// generator relies on unsigned arithmetic wrapping around.
std::vector<Note> TuneNotes(uint32_t id) {
  static const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16};
  uint32_t s = id * 2654435761u + 12345u;
  std::vector<Note> notes;
  // Base keys run from 57 to 65, so the highest possible note is 65 + 16 = 81, within a MIDI data
  // byte's limit of 127.
  int base = 57 + static_cast<int>(id % 5) * 2;
  for (int i = 0; i < kNotes; ++i) {
    s = s * 1103515245u + 12345u;
    // Higher bits are used because the lowest bits of such a generator repeat after a few steps.
    int degree = static_cast<int>((s >> 16) % 8);
    int beats = (s >> 8) % 4 == 0 ? 2 : 1;
    notes.push_back({base + scale[degree], beats});
  }
  return notes;
}

// Quarters per minute: 104 for id 1, 160 for id 15.
int TempoBpm(uint32_t id) { return 100 + static_cast<int>(id) * 4; }

// MIDI variable-length number: seven bits a byte, high group first, the top bit set on all but the
// last. 200 becomes 0x81 0x48, and 0 still gives one byte.
void PutVarLen(std::vector<uint8_t>& v, uint32_t x) {
  uint8_t bytes[5];
  int n = 0;
  do {
    bytes[n++] = x & 0x7F;
    x >>= 7;
  } while (x);
  while (n--) v.push_back(static_cast<uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

void PutBe32(std::vector<uint8_t>& v, uint32_t x) {
  for (int sh = 24; sh >= 0; sh -= 8) v.push_back(static_cast<uint8_t>(x >> sh));
}

}  // namespace

// The track is built before the file header because the MTrk chunk needs its length. Only the
// note-offs carry a non-zero delta time, so each note starts the moment the previous one ends.
std::vector<uint8_t> MakeMidiTune(uint32_t id) {
  constexpr uint32_t kDivision = 96;  // ticks per quarter
  std::vector<uint8_t> track;
  // For id 1 this is 60000000 / 104 = 576923 microseconds, which fits the tempo event's three
  // bytes.
  uint32_t usPerQuarter = 60000000u / static_cast<uint32_t>(TempoBpm(id));
  PutVarLen(track, 0);
  track.insert(track.end(), {0xFF, 0x51, 0x03});
  track.push_back(static_cast<uint8_t>(usPerQuarter >> 16));
  track.push_back(static_cast<uint8_t>(usPerQuarter >> 8));
  track.push_back(static_cast<uint8_t>(usPerQuarter));
  PutVarLen(track, 0);
  track.push_back(0xC0);
  track.push_back(static_cast<uint8_t>((id * 7) % 80));  // a General MIDI melodic program
  for (const Note& n : TuneNotes(id)) {
    PutVarLen(track, 0);
    track.insert(track.end(), {0x90, static_cast<uint8_t>(n.key), 90});
    PutVarLen(track, kDivision / 2 * static_cast<uint32_t>(n.beats));
    track.insert(track.end(), {0x80, static_cast<uint8_t>(n.key), 0});
  }
  PutVarLen(track, 0);
  track.insert(track.end(), {0xFF, 0x2F, 0x00});

  std::vector<uint8_t> file{'M', 'T', 'h', 'd'};
  PutBe32(file, 6);
  // Format 0, one track, then the division; its high byte is fixed at 0, so kDivision must stay
  // below 256.
  file.insert(file.end(), {0, 0, 0, 1, 0, static_cast<uint8_t>(kDivision)});
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  PutBe32(file, static_cast<uint32_t>(track.size()));
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

std::vector<int16_t> RenderTune(uint32_t id, const Mp3Params& p) {
  const double eighth = 30.0 / TempoBpm(id);
  std::vector<int16_t> pcm;
  for (const Note& n : TuneNotes(id)) {
    double f = 440.0 * std::pow(2.0, (n.key - 69) / 12.0);
    // At id 1 an eighth lasts 30 / 104 = 0.288 s, which is 6360 whole frames at 22050 Hz.
    auto frames = static_cast<size_t>(eighth * n.beats * p.rate);
    for (size_t i = 0; i < frames; ++i) {
      double t = static_cast<double>(i) / p.rate;
      // The decay is joined by a linear fade over the last 200 frames, so a note ends near zero
      // instead of with a click.
      double env = std::exp(-3.0 * t) * std::min(1.0, (frames - i) / 200.0);
      // The two sines add up to at most 1.3, so the peak stays below 0.46 of full scale and the
      // cast to 16 bits can't overflow.
      double v = 0.35 * env * (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t));
      auto s = static_cast<int16_t>(v * 32767);
      for (uint16_t c = 0; c < p.channels; ++c) pcm.push_back(c == 1 ? s / 2 : s);
    }
  }
  return pcm;
}

// Clip 10, for example, plays 300 + 530 = 830 Hz for its first half and 830 * 1.4 = 1162 Hz for
// the second.
std::vector<int16_t> RenderVoiceClip(uint32_t n, const Mp3Params& p) {
  const double f1 = 300.0 + static_cast<double>((n * 53) % 700);
  const double f2 = f1 * (1.0 + static_cast<double>(n % 7 + 1) / 10.0);
  const size_t frames = p.rate * 3 / 10;
  std::vector<int16_t> pcm;
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / p.rate;
    double f = i < frames / 2 ? f1 : f2;
    // Half a sine period over the clip: silent at the start, loudest in the middle, close to
    // silent at the end.
    double env = std::sin(kPi * static_cast<double>(i) / frames);
    auto s = static_cast<int16_t>(0.4 * env * std::sin(2 * kPi * f * t) * 32767);
    for (uint16_t c = 0; c < p.channels; ++c) pcm.push_back(s);
  }
  return pcm;
}

}  // namespace sampledata
