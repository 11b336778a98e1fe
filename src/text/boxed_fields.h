// Boxed text fields and the staff roll.
#pragma once

#include <cstdint>

void PutMapLabel(int32_t column, int32_t row, const char* text);
void PutPlateText(int32_t column, int32_t row, const char* text);
void PutTableCellA(int32_t column, int32_t row, const char* text);
void PutTableDigits(int32_t column, int32_t row, const char* text);
void PutTableNumber(int32_t column, int32_t row, const char* text);
void PutTableWord(int32_t column, int32_t row, const char* text);
void PutMoneyText(int32_t column, int32_t row, const char* text);

// The staff roll: lines placed 25 pixels apart below the picture, then
// scrolled up 5 pixels a step.
void TextStaffRoll(int32_t column, int32_t row, const char* text);
void ScrollStaffRollSlots();
uint8_t StaffRollRing();
