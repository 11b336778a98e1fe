// The sound side of the machine: one output device with a mixer over
// looping PCM rings (the stream channels) and a MIDI synthesizer. The
// desktop uses SDL2's audio; tests install the null device and pull its
// mixed output by hand.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

struct PcmFormat {
  uint32_t rate = 44100;
  uint16_t channels = 2;
  uint16_t bits = 16;  // 8 (unsigned) or 16 (signed)
  uint16_t BlockAlign() const { return static_cast<uint16_t>(channels * bits / 8); }
};

// Manual-reset events waited on together, lowest index first.
class WaitList {
 public:
  explicit WaitList(int count);
  void Set(int i);
  void Reset(int i);
  bool IsSet(int i);
  // Blocks until an event is set; returns the lowest one set.
  int WaitAny();
  // True once nothing is set and a waiter is blocked (the worker is idle).
  bool WaitIdle(uint32_t timeoutMs);

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::vector<uint8_t> set_;
  bool blocked_ = false;
};

class Mixer;
class MidiSynth;

// A looping PCM ring the mixer plays at its own rate. Every call is safe
// against the mixing thread; data is copied in under the mixer's lock.
class SoundBuffer {
 public:
  const PcmFormat& Format() const { return format_; }
  uint32_t Size() const { return static_cast<uint32_t>(data_.size()); }
  void Write(uint32_t offset, const uint8_t* src, uint32_t n);
  // Always loops, from the current position; false (and not playing) when
  // the output could not be started for it.
  bool Play();
  void Stop();
  bool IsPlaying() const;
  uint32_t Position() const;  // the next byte to be consumed
  void SetPosition(uint32_t offset);
  // Hundredths of a decibel: 0 loudest, -10000 silent. Takes effect at the
  // next mixed frame.
  void SetVolume(int32_t volume);
  // Sets event `index` of `list` once the byte at each offset is consumed.
  void SetNotify(const std::vector<uint32_t>& offsets, WaitList* list, int index);

 private:
  friend class Mixer;
  SoundBuffer(Mixer& mixer, const PcmFormat& f, uint32_t bytes);
  Mixer& mixer_;
  PcmFormat format_;
  std::vector<uint8_t> data_;
  // Under the mixer's lock.
  bool playing_ = false;
  uint32_t pos_ = 0;
  uint64_t frac_ = 0;  // 32.32 part of a frame
  int32_t gain_ = 65536;
  std::vector<uint32_t> notify_;
  WaitList* list_ = nullptr;
  int index_ = 0;
};

// Gain in 1/65536 for a volume in hundredths of a decibel.
int32_t VolumeToGain(int32_t volume);

// Sums every playing buffer and the MIDI synthesizer into the device's
// format. Mix is the audio callback's whole work; tests call it directly.
class Mixer {
 public:
  Mixer();
  ~Mixer();
  void SetOutputFormat(uint32_t rate, uint16_t channels);
  uint32_t OutputRate() const { return rate_; }
  uint16_t OutputChannels() const { return channels_; }

  SoundBuffer* CreateBuffer(const PcmFormat& f, uint32_t bytes);
  void DestroyBuffer(SoundBuffer* b);

  // Writes frames x channels signed 16-bit samples; true when a source
  // played in them.
  bool Mix(int16_t* out, uint32_t frames);
  // True while a buffer plays or the MIDI player runs.
  bool HasActiveSource();
  // Run (outside the lock) just before a buffer or the MIDI player starts;
  // false when the output cannot run, and the source then does not start.
  void SetStartHook(std::function<bool()> hook) { startHook_ = std::move(hook); }
  bool SourceStarting() { return !startHook_ || startHook_(); }

  MidiSynth& Midi() { return *midi_; }
  std::mutex& Lock() { return m_; }

 private:
  void MixBuffer(SoundBuffer& b, int32_t* acc, uint32_t frames);
  std::mutex m_;
  uint32_t rate_ = 44100;
  uint16_t channels_ = 2;
  std::vector<std::unique_ptr<SoundBuffer>> buffers_;
  std::vector<int32_t> acc_;
  std::vector<int16_t> midiBuf_;
  std::unique_ptr<MidiSynth> midi_;
  std::function<bool()> startHook_;
};

// An output device that rests while nothing sounds: once a frame the main
// thread calls RestIfIdle, which stops the output after kRestAfterMs of
// silence with no source playing; a source that starts brings it back
// before its first sample is mixed, so nothing of it is lost. A source
// whose output cannot be started again does not start at all; the next one
// tries again.
class AudioDevice {
 public:
  static constexpr uint32_t kRestAfterMs = 1000;
  AudioDevice();
  virtual ~AudioDevice() = default;
  // Starts the output; false when there is no device.
  virtual bool Open() = 0;
  // Stops the callback and closes the device.
  virtual void Close() = 0;
  virtual bool IsOpen() const = 0;
  Mixer& GetMixer() { return mixer_; }
  void RestIfIdle();
  bool IsResting() const { return resting_.load(); }

 protected:
  // The output's own stop and start while resting; the mixer's state stays.
  virtual void Suspend() = 0;
  virtual bool Resume() = 0;
  // The output's note after each mix, on its own thread.
  void NoteMixed(bool sounded, uint32_t frames);
  // Clears the rest state (on Open and Close).
  void ResetRest();
  Mixer mixer_;

 private:
  bool Wake();
  std::mutex restLock_;
  bool wakeFailed_ = false;  // under restLock_: the failure is reported once
  std::atomic<bool> resting_{false};
  std::atomic<uint32_t> silentFrames_{0};
};

// The device in use; ends the program with a message when none is installed
// (main installs SDL's, tests a null device).
AudioDevice& GetAudioDevice();
void SetAudioDevice(AudioDevice* device);  // not owned; null uninstalls
// SDL's device, made on first use and never destroyed (the sound manager
// may close it during static teardown).
AudioDevice& SdlAudioDevice();

// For headless runs: the test pulls the output; nothing plays.
class NullAudioDevice : public AudioDevice {
 public:
  explicit NullAudioDevice(uint32_t rate = 44100, uint16_t channels = 2);
  bool Open() override;
  void Close() override;
  bool IsOpen() const override { return open_; }
  // Mixes ms milliseconds (frames carried between calls) and appends them
  // to `output` when keep is set.
  void AdvanceMs(uint32_t ms);
  void AdvanceFrames(uint32_t frames);
  // Mixes the time the installed clock has moved since the last call (the
  // first call only takes its reading).
  void AdvanceToClock();

  bool failOpen = false;
  bool failResume = false;  // the output refuses to start again after a rest
  uint32_t suspends = 0, resumes = 0;
  bool keep = true;
  std::vector<int16_t> output;

 private:
  void Suspend() override { ++suspends; }
  bool Resume() override {
    ++resumes;
    return !failResume;
  }
  bool open_ = false;
  uint32_t rate_;
  uint16_t channels_;
  uint32_t carry_ = 0;
  bool clockRead_ = false;
  uint32_t lastMs_ = 0;
};

}  // namespace plat
