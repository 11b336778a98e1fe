// Mixing one second of two streams and MIDI, and decoding one minute of
// MPEG audio; "x_realtime" is seconds of sound made per second of work.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/audio.h"
#include "platform/audio_midi.h"
#include "sound/stream_decoder.h"
#include "sound_qv1.h"

namespace {

// Measures how much faster than real time the mixer and the MPEG decoder run. One benchmark plays
// two noise-filled streams and, if it can, a MIDI tune; the other decodes a generated minute of
// audio from a temporary file. Both hand seconds of sound to a rate counter, which the library
// divides by the measured time.
void FillNoise(plat::SoundBuffer* b, uint32_t seed) {
  std::vector<uint8_t> bytes(b->Size());
  // The fixed seed repeats the same noise in each run; the top byte is taken because the low bits
  // of such a generator cycle quickly.
  for (auto& x : bytes) x = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24);
  b->Write(0, bytes.data(), b->Size());
}

void BM_MixOneSecond(benchmark::State& state) {
  plat::Mixer mixer;
  plat::WaitList events(3);
  // Two seconds: 44100 frames of 4 bytes are 176400 bytes a second.
  plat::SoundBuffer* music = mixer.CreateBuffer({44100, 2, 16}, 352800);
  plat::SoundBuffer* voice = mixer.CreateBuffer({22050, 1, 16}, 88200);
  FillNoise(music, 1);
  FillNoise(voice, 2);
  // Each position is the last byte of a quarter of the buffer: 352800 / 4 = 88200, so the first is
  // 88199.
  music->SetNotify({88199, 176399, 264599, 352799}, &events, 2);
  voice->SetNotify({22049, 44099, 66149, 88199}, &events, 1);
  music->SetVolume(-400);
  music->Play();
  voice->Play();
  std::vector<uint8_t> tune = sampledata::MakeMidiTune(3);
  bool midi = mixer.Midi().Open(44100) && mixer.Midi().Load(tune.data(), tune.size()) &&
              mixer.Midi().Play(true);
  if (!midi) state.SetLabel("no soundfont: streams only");
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    for (uint32_t done = 0; done < 44100; done += 1024) {
      // The last block is shorter: 43 blocks of 1024 make 44032 frames, leaving 68.
      mixer.Mix(out.data(), std::min<uint32_t>(1024, 44100 - done));
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

void BM_DecodeOneMinute(benchmark::State& state) {
  const sampledata::Mp3Params p{44100, 2, 128};
  // Static, since the library may call this function several times while it settles the iteration
  // count.
  static const std::string path = [&p] {
    std::vector<int16_t> pcm(static_cast<size_t>(60) * p.rate * 2);
    for (size_t i = 0; i < pcm.size(); ++i)
      pcm[i] = static_cast<int16_t>(10000 * std::sin(static_cast<double>(i / 2) * 0.05 + (i & 1)));
    std::string file = (std::filesystem::temp_directory_path() /
                        ("bench_sound_" + std::to_string(::getpid()) + ".qv1")).string();
    std::vector<uint8_t> bytes = sampledata::MakeQv1(pcm, p);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f) {
      std::fwrite(bytes.data(), 1, bytes.size(), f);
      std::fclose(f);
    }
    return file;
  }();
  // Constructed after path and so destroyed before it, which keeps the name valid for the removal.
  static const struct Cleanup {
    ~Cleanup() { std::remove(path.c_str()); }
  } cleanup;
  std::vector<uint8_t> buf(88200);
  uint64_t bytes = 0;
  for (auto _ : state) {
    CStreamDecoder d;
    if (!d.AllocOutputFormat() || !d.Open(path.c_str())) {
      state.SkipWithError("cannot open the minute of MPEG audio");
      break;
    }
    uint32_t got = 0;
    // A short read ends the loop; its bytes are added below.
    while (d.Read(static_cast<uint32_t>(buf.size()), buf.data(), got) && got == buf.size())
      bytes += got;
    bytes += got;
  }
  state.counters["x_realtime"] = benchmark::Counter(static_cast<double>(bytes) / (p.rate * 4.0),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DecodeOneMinute)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
