// Whole games with plans drawn from a seed, each leaning toward study, arts,
// martial work, jobs or rest (and a festival branch): lessons of every
// kind, every job, rest, vacations, warrior training walked with random
// arrows, the festival's three branches, and a save and a load each year;
// checked for no message box, no stuck screen, a data area that passes the
// image checks after every month, and an ending.
#pragma once

#include <cstdint>
#include <string>

namespace playtest {

struct SoakResult {
  uint32_t months = 0, festivals = 0, saves = 0, loads = 0, frames = 0;
  uint32_t periodsByKind[7] = {};  // lesson kinds 0..3, job, rest, vacation
  uint16_t tier = 0, ending = 0, reputation = 0;
  const char* leaning = "";  // what the plan leans toward
  std::string failure;  // empty when the game came through
};

// Plays one game from frame state 0 to the title after the day of fate.
SoakResult PlaySoakGame(uint32_t seed);

}  // namespace playtest
