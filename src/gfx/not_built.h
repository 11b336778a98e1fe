// Routines of the graphics engine that the picture kinds call and that are
// not built yet: cross-fades and masks, resident picture sets, the
// daughter's picture. Placeholders in not_built.cpp
// do nothing and report success.
#pragma once

#include <cstdint>

// Cross-fades and colour changes.
bool IventSeaMix(uint16_t from, uint16_t to, uint32_t step);
bool LandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode);
uint8_t ColChgOp5(int16_t mode);
void ColChgOp2(int16_t mode);
void ColChgNf(uint8_t mode);
void ColChgNf2(uint8_t mode);

// Resident picture sets.
void MNAll(uint16_t column, uint16_t y, uint16_t value, int16_t style, uint8_t mode);
void MemoriAll(uint16_t column, uint16_t y, uint8_t mode);
void MCAll(uint16_t column, uint16_t y, uint16_t value, uint8_t mode);
uint8_t SLIconAll(uint16_t column, uint16_t row, uint16_t icon, uint8_t mode);
void LoadBirthCalender();
void FreeBirthCalender();
void QueueBirthCalenderPut(int16_t column, uint16_t y, uint16_t day, uint8_t now);
void PutBirhtCalender(int32_t sheetWidth, int32_t sheetHeight, int32_t destX, int32_t destY,
                      int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t sheet);
extern uint8_t g_birthCalenderLoaded;

// The daughter's picture.
void GirlPicSelect(uint16_t stage);
uint8_t GirlBackBuf(uint8_t mode);
extern uint16_t g_girlseason;  // 1..4, her seasonal dress
extern uint16_t g_girlcondi;   // 1..3, her expression
uint8_t FontTileMixWhite(uint8_t release);

