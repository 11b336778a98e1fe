// Holders of the effects and resident sets: create, decode and check the
// size the routine addresses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/surfaces.h"
#include "gfx/archive.h"

struct HoldMessages {
  const char* create;  // Big5; the holder could not be made
  const char* decode;  // the picture could not be decoded
  const char* pixels;  // no pixels, or fewer than the routine addresses
};

// Creates holder (deleting what it held), decodes picture n and checks that
// it is at least width x height; on a failure reports the matching message
// (when not null), deletes the holder and returns null. order as the
// decoder's (2: the screen's B G R).
const HIBMP* HoldPicture(std::unique_ptr<DIBCLASS>& holder, int32_t n, uint32_t width, uint32_t height,
                   const HoldMessages& messages, uint32_t order = 0);
// Pixel (x, y) of a decoded picture (top row first).
inline const uint8_t* PicPixel(const HIBMP& bmp, uint32_t x, uint32_t y) {
  return bmp.pixels + PictureStride(bmp.width) * y + size_t{3} * x;
}

// Keyed copy of source rectangle [left, right) x [top, bottom) of bmp into
// surface at screen (x, y). A put that would leave the picture or the screen
// draws nothing (the callers keep theirs inside; this guards bad data).
void KeyedPut(uint8_t* surface, const HIBMP& bmp, int32_t left, int32_t top, int32_t right,
              int32_t bottom, int32_t x, int32_t y);
