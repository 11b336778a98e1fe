// Paint-time text: the fonts and the drawing of slot texts into the surface
// that paint shows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "text/text_slots.h"

struct PaintPen {
  uint8_t* surface;
  uint32_t font;
};

PaintPen MakePen(uint8_t* surface, const TEXTSLOT& slot, FontRule rule);
PaintPen MakePen(uint8_t* surface, int32_t height, int32_t width);
// len bytes of text (SIZE_MAX: up to its NUL) at the top-left (x, y).
void PaintText(const PaintPen& pen, int32_t x, int32_t y, const char* text, size_t len,
               uint8_t red, uint8_t green, uint8_t blue);
void PaintFace(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
               size_t len = SIZE_MAX);
void PaintShadow(const PaintPen& pen, const TEXTSLOT& c, int32_t x, int32_t y, const char* text,
                 size_t len = SIZE_MAX);

// The groups of the first table, in their order, each when its bit is set.
void PaintTextGroups(uint8_t* surface, uint32_t flags);
// The main-window lines (bit 0x40000) and the menu items (bit 0x80).
void PaintMainWindowLines(uint8_t* surface);
void PaintMenuItems(uint8_t* surface);

// The next paint draws and shows everything again, even where nothing
// changed since the last one.
void ForgetLastPaint();
