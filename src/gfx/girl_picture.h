// The daughter's picture, its tile-by-tile dress change, the background
// buffer behind her, and the tile-mask reveals of the ending.
#pragma once

#include <cstdint>
#include <memory>

extern uint16_t& g_girlseason;  // 1..4, her seasonal dress
extern uint16_t& g_girlcondi;   // 1..3, her expression
extern uint8_t& g_girlInstant;  // 1: GirlClothAll draws at once

// "./data/tmask.maa": 20 frames of 8 x 8 bytes; nonzero switches the pixel.
constexpr uint32_t kTileFrames = 20;
constexpr uint32_t kTileMaskBytes = 1280;
struct TileMask {
  uint8_t bytes[kTileMaskBytes];
  bool On(uint32_t frame, uint32_t x, uint32_t y) const {
    return bytes[64 * frame + 8 * (x % 8) + (y % 8)] != 0;
  }
};
// Reads the tile mask into a new block (zero-filled where the file is short);
// null with the caller's message when memory or the file fails.
std::unique_ptr<TileMask> LoadTileMask(const char* memoryMessage, const char* fileMessage);

void GirlPicSelect(uint16_t stage);
uint8_t IsGirlGrown();
uint8_t GirlClothAll(uint32_t picture, int16_t mode, uint8_t maskCode);
uint8_t GirlClothInstant(uint32_t picture, uint8_t maskCode);
// Mode 3 returns the buffer (600 x 500 B G R, top row first), else null.
uint8_t* GirlBackBuf(uint8_t mode);

void FontTileMix();
uint8_t FontTileMixWhite(uint8_t release);
uint8_t EndPicAll(uint32_t picture, int32_t left, int32_t top, int32_t right, int32_t bottom,
                  uint8_t mode);
uint8_t DimPictureBox();

// The landscapes of the month's window, for a month and day.
struct LandscapePair {
  uint16_t from, to;
};
LandscapePair MonthLandscapes(uint16_t month, uint16_t day);
