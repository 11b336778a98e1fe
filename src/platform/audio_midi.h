// MIDI music rendered by FluidSynth into the mixer's output.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace plat {

class MidiSynth {
 public:
  explicit MidiSynth(std::mutex& mixLock);
  ~MidiSynth();
  // Creates the synthesizer at the output rate and loads a soundfont
  // (FluidSynth's default, then Debian's General MIDI fonts). False, with a
  // line on stderr, when none can be loaded.
  bool Open(uint32_t rate);
  void Close();
  bool IsOpen() const;
  // A standard MIDI file, copied. False when it is not one.
  bool Load(const uint8_t* data, size_t size);
  bool IsLoaded() const { return !song_.empty(); }
  // Plays the loaded file from its start, forever when loop is set.
  bool Play(bool loop);
  // Stops everything at once; the file stays loaded.
  void Stop();
  void Unload();
  bool IsPlaying() const;
  // Master volume in hundredths of a decibel, applied at mix time.
  void SetVolume(int32_t volume) { gain_.store(volume); }
  int32_t Volume() const { return gain_.load(); }

  // The mixer's part, under its lock: frames of stereo 16-bit samples.
  // False when nothing sounds.
  bool Render(int16_t* stereo, uint32_t frames);
  // Under the mixer's lock: the player is playing.
  bool HasPlayer() const;
  // Run before a play starts, outside the mixer's lock; false refuses the
  // play (the output cannot run).
  void SetStartHook(std::function<bool()> hook) { startHook_ = std::move(hook); }

  // The soundfonts tried, in order.
  static std::vector<std::string> SoundfontCandidates(const std::string& fluidDefault);

 private:
  struct Impl;
  std::mutex& mixLock_;
  std::unique_ptr<Impl> impl_;
  std::vector<uint8_t> song_;
  std::atomic<int32_t> gain_{0};
  std::function<bool()> startHook_;
};

// True for the bytes of a standard MIDI file with at least one track.
bool LooksLikeMidiFile(const uint8_t* data, size_t size);

}  // namespace plat
