// The rumours' script: lines by fame class and by trait, and their voices.
#pragma once

#include <cstdint>

namespace rumour {

struct VOICESET {
  uint16_t count;
  uint16_t voices[3];
};

// Fame class 1..7 (others clamp into it); parts 1..3 with unused parts
// empty; voicedPart is the part the voice goes with (0-based).
struct FAMELINE {
  const char* parts[3];
  uint16_t voicedPart;
  VOICESET voice;
};
const FAMELINE& FameLine(uint16_t fameClass);

// Traits 0..6 with grit (4) left out: six lines per table.
uint16_t TraitLineIndex(uint16_t trait);
const char* StrongestTraitLine(uint16_t trait);
const char* WeakestTraitLine(uint16_t trait);
const VOICESET& StrongestTraitVoices(uint16_t trait);
const VOICESET& WeakestTraitVoices(uint16_t trait);

}  // namespace rumour
