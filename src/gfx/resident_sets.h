// Resident picture sets: pictures kept decoded between a load and a free.
#pragma once

#include <cstdint>

void MNAll(uint16_t column, uint16_t y, uint16_t value, int16_t style, uint8_t mode);
void MemoriAll(uint16_t column, uint16_t y, uint8_t mode);
void MCAll(uint16_t column, uint16_t y, uint16_t value, uint8_t mode);
uint8_t SLIconAll(uint16_t column, uint16_t row, uint16_t icon, uint8_t mode);
uint32_t MushaAll(uint32_t a, uint32_t b, uint32_t c, uint32_t mode, uint32_t e);
void LoadBirthCalender();
void FreeBirthCalender();
void QueueBirthCalenderPut(int16_t column, uint16_t y, uint16_t day, uint8_t now);
void PutBirhtCalender(int32_t sheetWidth, int32_t sheetHeight, int32_t destX, int32_t destY,
                      int32_t left, int32_t top, int32_t right, int32_t bottom, uint32_t sheet);
extern uint8_t g_birthCalenderLoaded;
