// The device in use and the null device of headless runs.
#include "platform/audio.h"
#include "platform/clock.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace plat {

// Keeps the pointer to the device in use and the rest logic that devices share. The output reports
// each mix through NoteMixed, RestIfIdle suspends the output once the silent frames add up to
// kRestAfterMs, and the mixer's start hook calls Wake before a source starts. The null device goes
// the same way, with its frames pulled by the caller.
AudioDevice* NewSdlAudioDevice();

namespace {
AudioDevice* g_installed = nullptr;
}

AudioDevice& GetAudioDevice() {
  if (!g_installed) {
    std::fprintf(stderr, "no audio device installed\n");
    std::abort();
  }
  return *g_installed;
}

AudioDevice& SdlAudioDevice() {
  static AudioDevice* sdl = NewSdlAudioDevice();
  return *sdl;
}

void SetAudioDevice(AudioDevice* device) { g_installed = device; }

AudioDevice::AudioDevice() {
  mixer_.SetStartHook([this] { return Wake(); });
}

void AudioDevice::NoteMixed(bool sounded, uint32_t frames) {
  if (sounded) {
    silentFrames_.store(0);
    return;
  }
  uint32_t n = silentFrames_.load();
  // Stops adding near the top of the range, since a wrapped count would look like fresh sound.
  if (n < UINT32_MAX - frames) silentFrames_.store(n + frames);
}

void AudioDevice::ResetRest() {
  std::lock_guard<std::mutex> lock(restLock_);
  resting_.store(false);
  wakeFailed_ = false;
  silentFrames_.store(0);
}

void AudioDevice::RestIfIdle() {
  // Held across Suspend, so Wake cannot resume halfway through. The mixer's lock is taken inside
  // this one, so Wake must never be entered with the mixer's lock held.
  std::lock_guard<std::mutex> lock(restLock_);
  if (resting_.load() || !IsOpen()) return;
  uint64_t quiet = uint64_t{mixer_.OutputRate()} * kRestAfterMs / 1000;
  if (silentFrames_.load() < quiet || mixer_.HasActiveSource()) return;
  Suspend();
  resting_.store(true);
}

bool AudioDevice::Wake() {
  std::lock_guard<std::mutex> lock(restLock_);
  if (!resting_.load()) return true;
  // The source is not playing yet, so an old count would let RestIfIdle suspend the output again
  // at once.
  silentFrames_.store(0);
  if (Resume()) {
    resting_.store(false);
    wakeFailed_ = false;
    return true;
  }
  if (!wakeFailed_) std::fprintf(stderr, "audio: the output could not be started again\n");
  wakeFailed_ = true;
  return false;
}

NullAudioDevice::NullAudioDevice(uint32_t rate, uint16_t channels)
    : rate_(rate), channels_(channels) {
  mixer_.SetOutputFormat(rate, channels);
}

bool NullAudioDevice::Open() {
  if (failOpen) return false;
  ResetRest();
  open_ = true;
  return true;
}

void NullAudioDevice::Close() {
  open_ = false;
  ResetRest();
}

void NullAudioDevice::AdvanceMs(uint32_t ms) {
  // At 44100 Hz, 1 ms gives 44 frames and carries 100; ten such calls give 441, with no drift.
  uint64_t total = static_cast<uint64_t>(ms) * rate_ + carry_;
  carry_ = static_cast<uint32_t>(total % 1000);
  AdvanceFrames(static_cast<uint32_t>(total / 1000));
}

void NullAudioDevice::AdvanceToClock() {
  uint32_t now = GetClock().NowMs();
  // Unsigned subtraction stays right when the millisecond count wraps.
  if (clockRead_) AdvanceMs(now - lastMs_);
  clockRead_ = true;
  lastMs_ = now;
}

// A resting device, like a real one, mixes nothing: its time passes in
// silence.
void NullAudioDevice::AdvanceFrames(uint32_t frames) {
  std::vector<int16_t> buf(static_cast<size_t>(frames) * channels_);
  if (!IsResting()) NoteMixed(mixer_.Mix(buf.data(), frames), frames);
  if (keep) output.insert(output.end(), buf.begin(), buf.end());
}

}  // namespace plat
