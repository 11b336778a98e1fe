// Short single-byte texts (mostly numbers) written into the four planes in
// two small fonts of our own: 12-dot digits and an 8-dot font.
#pragma once

#include <cstdint>

extern uint8_t& g_planeTextColour;  // bit n: plane n is lit

// Column in bytes (8 pixels), row in pixel rows of the plane.
void PutPlaneText(const char* text, uint16_t column, uint16_t row);
void PutPlaneTextInverse(const char* text, uint16_t column, uint16_t row);
void PutPlaneText8(const char* text, uint16_t column, uint16_t row);
void SetPlaneTextColour(uint8_t colour);

// The glyphs: 12 rows of the 12-dot font, 8 rows of the 8-dot font, one
// byte a row, most significant bit leftmost. A code without a glyph is blank.
const uint8_t* PlaneGlyph12(uint8_t code);
const uint8_t* PlaneGlyph8(uint8_t code);
