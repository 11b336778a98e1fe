// Resident picture sets: archive pictures kept decoded between a load
// (mode 1) and a free (mode 2; MushaAll: 4), put again and again.
#pragma once

#include <cstdint>

struct HIBMP;

void MNAll(uint16_t column, uint16_t y, uint16_t value, int16_t style, uint8_t mode);
void MemoriAll(uint16_t column, uint16_t y, uint8_t mode);
void MCAll(uint16_t column, uint16_t y, uint16_t value, uint8_t mode);
// text: a date "yyyy/mm/dd" (ten bytes are read).
void MiniString(uint16_t column, uint16_t y, int16_t colour, const char* text);
uint8_t SLIconAll(uint16_t column, uint16_t row, uint16_t icon, uint8_t mode);
uint8_t MushaAll(uint16_t x, uint16_t y, uint16_t n, int16_t mode, uint8_t layer);

void LoadBirthCalender();
void PutBirhtCalender(int32_t sheetWidth, int32_t sheetHeight, int32_t destX, int32_t destY,
                      int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t sheet);
void FreeBirthCalender();
void QueueBirthCalenderPut(int16_t column, uint16_t y, uint16_t day, uint8_t now);
extern uint8_t& g_birthCalenderLoaded;

// The picture-6 sheet MCAll publishes for MiniString (null when unloaded).
extern const HIBMP*& g_mcDigitSheet;

// The adventure map's last shown view (120 tile bytes, 10 rows of 12) and
// walk frame, asked by MushaAll's cross-fade from the training scene above.
// The default gives an empty view and frame 0.
extern uint16_t (*&g_advMapViewSink)(uint8_t* view, uint16_t* frame);
