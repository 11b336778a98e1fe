// SDL2's audio (the audio subsystem only): one device, whose callback runs
// the mixer.
#include <SDL.h>

#include <cstdio>

#include "platform/audio.h"

namespace plat {
namespace {

class SdlDeviceImpl : public AudioDevice {
 public:
  bool Open() override {
    if (dev_) return true;
    // SDL's own SIGINT/SIGTERM handlers would swallow both signals; the
    // game handles them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "audio: %s\n", SDL_GetError());
      return false;
    }
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlDeviceImpl::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    dev_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE);
    if (dev_ == 0) {
      std::fprintf(stderr, "audio: %s\n", SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    channels_ = have.channels;
    mixer_.SetOutputFormat(static_cast<uint32_t>(have.freq), have.channels);
    SDL_PauseAudioDevice(dev_, 0);
    return true;
  }

  void Close() override {
    if (!dev_) return;
    SDL_CloseAudioDevice(dev_);  // waits for a running callback
    dev_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool IsOpen() const override { return dev_ != 0; }

 private:
  static void Callback(void* self, Uint8* stream, int len) {
    auto* d = static_cast<SdlDeviceImpl*>(self);
    uint32_t frames = static_cast<uint32_t>(len) / (2u * d->channels_);
    d->mixer_.Mix(reinterpret_cast<int16_t*>(stream), frames);
  }

  SDL_AudioDeviceID dev_ = 0;
  uint16_t channels_ = 2;
};

}  // namespace

AudioDevice* NewSdlAudioDevice() { return new SdlDeviceImpl; }

}  // namespace plat
