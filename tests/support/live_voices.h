// A started sound device (the null device) with voices on and the given
// clips written under ./voice/ of a folder of the test's own, the current
// directory while it lives. log.started holds what really plays.
#pragma once

#include <filesystem>
#include <initializer_list>

#include "platform/audio.h"
#include "sampledata.h"
#include "sound/sound.h"
#include "sound_qv1.h"
#include "support/headless_env.h"
#include "support/sound_calls.h"

namespace qvtest {

class LiveVoices {
 public:
  explicit LiveVoices(std::initializer_list<uint32_t> clips) : oldDir_(std::filesystem::current_path()) {
    const std::string root = MakeTempDir("voices");
    sampledata::MakeFolders(root);
    const sampledata::Mp3Params p{22050, 1, 32};
    for (uint32_t n : clips)
      sampledata::WriteBytes(root + VoiceFile(n).substr(2),
                             sampledata::MakeQv1(sampledata::RenderVoiceClip(n, p), p));
    std::filesystem::current_path(root);
    oldDevice_ = &plat::GetAudioDevice();
    plat::SetAudioDevice(&device_);
    g_soundInitPending = 1;
    deviceOpen = InitSound();
    SetVoiceOn(1);
    PlayVoice(0);
    SetSoundCallSink(&log);
  }
  ~LiveVoices() {
    SetSoundCallSink(nullptr);
    ShutdownSound();
    SetVoiceOn(0);
    PlayVoice(0);
    plat::SetAudioDevice(oldDevice_);
    std::filesystem::current_path(oldDir_);
  }
  LiveVoices(const LiveVoices&) = delete;
  LiveVoices& operator=(const LiveVoices&) = delete;

  bool deviceOpen = false;
  SoundCallLog log;

 private:
  std::filesystem::path oldDir_;
  plat::AudioDevice* oldDevice_ = nullptr;
  plat::NullAudioDevice device_;
};

}  // namespace qvtest
