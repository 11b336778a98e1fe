// The MIDI tunes compiled into the program: resources 141 to 155 of type
// "MIDI" (resource 140 + music id).
#pragma once

#include <cstddef>
#include <cstdint>

// False when the program has no such resource.
bool FindMidiResource(uint32_t resourceId, const uint8_t*& data, size_t& size);
