// SDL2's audio (the audio subsystem only): one device, whose callback runs
// the mixer.
#include <SDL.h>

#include <cstdio>
#include <thread>

#include "platform/audio.h"

namespace plat {
namespace {

class SdlDeviceImpl : public AudioDevice {
 public:
  bool Open() override {
    if (dev_) return true;
    ResetRest();
    // SDL's own SIGINT/SIGTERM handlers would swallow both signals; the
    // game handles them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "audio: %s\n", SDL_GetError());
      return false;
    }
    if (!OpenOutput(true)) {
      std::fprintf(stderr, "audio: %s\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    open_ = true;
    return true;
  }

  void Close() override {
    if (!open_) return;
    FinishClosing();
    if (dev_) SDL_CloseAudioDevice(dev_);  // waits for a running callback
    dev_ = 0;
    open_ = false;
    ResetRest();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const override { return open_; }

 private:
  // The first opening takes the format the device offers; a reopening
  // after a rest asks for exactly that format again.
  bool OpenOutput(bool first) {
    SDL_AudioSpec want{};
    want.freq = first ? 44100 : static_cast<int>(mixer_.OutputRate());
    want.format = AUDIO_S16SYS;
    want.channels = first ? 2 : static_cast<Uint8>(channels_);
    want.samples = 2048;  // 46 ms at 44.1 kHz: 21 wake-ups a second
    want.callback = &SdlDeviceImpl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    int allow = first ? (SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) : 0;
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, allow);
    if (dev_ == 0) return false;
    if (first) {
      channels_ = have.channels;
      mixer_.SetOutputFormat(static_cast<uint32_t>(have.freq), have.channels);
    }
    SDL_PauseAudioDevice(dev_, 0);
    return true;
  }

  // A paused SDL device still feeds silence to the output from its thread,
  // so a rest closes it. The close lets the output drain (from 50 ms to
  // seconds, by driver), so it runs on a thread of its own, outside the
  // frame; SDL's calls on devices never overlap, so the next open waits
  // for it.
  void Suspend() override {
    if (!dev_) return;
    FinishClosing();
    closer_ = std::thread([id = dev_] { SDL_CloseAudioDevice(id); });
    dev_ = 0;
  }

  bool Resume() override {
    if (dev_) return true;
    FinishClosing();
    return OpenOutput(false);
  }

  void FinishClosing() {
    if (closer_.joinable()) closer_.join();
  }

  static void Callback(void* self, Uint8* stream, int len) {
    auto* d = static_cast<SdlDeviceImpl*>(self);
    uint32_t frames = static_cast<uint32_t>(len) / (2u * d->channels_);
    d->NoteMixed(d->mixer_.Mix(reinterpret_cast<int16_t*>(stream), frames), frames);
  }

  SDL_AudioDeviceID dev_ = 0;
  std::thread closer_;  // a rest's close still running
  bool open_ = false;
  uint16_t channels_ = 2;
};

}  // namespace

AudioDevice* NewSdlAudioDevice() { return new SdlDeviceImpl; }

}  // namespace plat
