// Routines of the graphics engine that the picture kinds call and that are
// not built yet: the planar story line. Placeholders in not_built.cpp do
// nothing.
#pragma once

#include <cstdint>

// Planar story line.
void SetStoryLineMute(uint8_t mute);
