// Step machines of the scenes built from parts that each run to
// completion in turn.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "gfx/screen_fades.h"
#include "ui/message_build.h"

namespace scene {

using msgbuild::Chain;

// A part that does its work at once.
inline std::function<uint32_t()> Do(std::function<void()> f) {
  return [f] {
    f();
    return 1u;
  };
}

// A brightness fade out or in that starts on its first call; 1 when it is
// over, with started back at 0.
inline uint32_t Fade(bool in, uint32_t& started) {
  if (!started) {
    if (in) PrepareFadeIn();
    else PrepareFadeOut();
    started = 1;
  }
  if (!(in ? StepFadeIn() : StepFadeOut())) return 0;
  started = 0;
  return 1;
}

// Picks one of n voices (2 or 3) by a draw r in 1..100.
inline uint16_t VoiceByDraw(const uint16_t* voices, uint32_t n, uint32_t r) {
  if (n >= 3) return voices[r <= 33 ? 0 : r <= 66 ? 1 : 2];
  if (n == 2) return voices[r <= 50 ? 0 : 1];
  return n ? voices[0] : 0;
}

}  // namespace scene
