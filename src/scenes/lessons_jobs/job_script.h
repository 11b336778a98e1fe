// The employers' script, one row per job number 1..12 (index number - 1).
#pragma once

#include <cstdint>

namespace jobscript {

enum : uint32_t {
  kNameLine = 0, kStartNarration = 1, kFirstGreeting = 2, kRepeatGreeting = 3, kWorkNarration = 4,
  kMistakeNarration = 5, kFirstMistake = 6, kPayClean = 12, kPayMistakes = 13, kColumns = 14,
};
extern const char* const kScript[12][kColumns];
// The employer's reaction to a delinquent daughter.
extern const char* const kDelinquentLines[12];

}  // namespace jobscript
