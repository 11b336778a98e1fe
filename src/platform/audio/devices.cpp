// The device in use and the null device of headless runs.
#include "platform/audio.h"
#include "platform/clock.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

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

NullAudioDevice::NullAudioDevice(uint32_t rate, uint16_t channels)
    : rate_(rate), channels_(channels) {
  mixer_.SetOutputFormat(rate, channels);
}

bool NullAudioDevice::Open() {
  if (failOpen) return false;
  open_ = true;
  return true;
}

void NullAudioDevice::Close() { open_ = false; }

void NullAudioDevice::AdvanceMs(uint32_t ms) {
  uint64_t total = static_cast<uint64_t>(ms) * rate_ + carry_;
  carry_ = static_cast<uint32_t>(total % 1000);
  AdvanceFrames(static_cast<uint32_t>(total / 1000));
}

void NullAudioDevice::AdvanceToClock() {
  uint32_t now = GetClock().NowMs();
  if (clockRead_) AdvanceMs(now - lastMs_);
  clockRead_ = true;
  lastMs_ = now;
}

void NullAudioDevice::AdvanceFrames(uint32_t frames) {
  std::vector<int16_t> buf(static_cast<size_t>(frames) * channels_);
  mixer_.Mix(buf.data(), frames);
  if (keep) output.insert(output.end(), buf.begin(), buf.end());
}

}  // namespace plat
