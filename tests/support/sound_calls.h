// A recorder of the sound API's calls, one line each: "voice 12",
// "music 3 loop 1 source 2", "stop 1", "fade 1 mode 2"; and, apart from
// them, of the streams that really started: "voice 12" for a clip of the
// voice table (else "voice " and its path), "music " and the path.
#pragma once

#include <string>
#include <vector>

#include "sound/sound.h"

namespace qvtest {

class SoundCallLog : public SoundCallSink {
 public:
  void VoiceCalled(uint32_t n) override { calls.push_back("voice " + std::to_string(n)); }
  void MusicCalled(uint32_t id, uint8_t loop, uint32_t source) override {
    calls.push_back("music " + std::to_string(id) + " loop " + std::to_string(loop) + " source " +
                    std::to_string(source));
  }
  void MusicStopCalled(uint32_t source) override { calls.push_back("stop " + std::to_string(source)); }
  void MusicFadeCalled(uint8_t on, uint16_t mode) override {
    calls.push_back("fade " + std::to_string(on) + " mode " + std::to_string(mode));
  }
  void StreamStarted(uint32_t channel, const char* path) override {
    const std::string p = path ? path : "";
    if (channel != 0) {
      started.push_back("music " + p);
      return;
    }
    for (uint32_t n = 0; !p.empty() && !VoiceFile(n).empty(); ++n)
      if (VoiceFile(n) == p) {
        started.push_back("voice " + std::to_string(n));
        return;
      }
    started.push_back("voice " + p);
  }

  std::vector<std::string> calls;
  std::vector<std::string> started;
};

}  // namespace qvtest
