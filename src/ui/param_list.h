// The parameter list (age, birthday, body values, money, ...) and the
// number formatting that lists, grids and item pages share.
#pragma once

#include <cstdint>

// FormatNumber's input: the number and its style.
extern uint16_t& g_fmtNumber;
extern uint16_t& g_fmtStyle;
enum : uint16_t {
  kFmtSigned = 0, kFmtShort = 1, kFmtTenths = 2, kFmtTenths3 = 3, kFmtPercent = 4,
  kFmtMoney = 5,
};
constexpr uint32_t kFmtBytes = 8;  // the longest result and its NUL

// The current parameter row of the selected person.
extern uint16_t& g_paramRow;

// Where scene code draws a single row or a plate (column, row).
struct SCENEORIGIN {
  uint16_t column, row;
};
extern SCENEORIGIN& g_sceneOrigin;

// Parameter row kinds.
enum : uint16_t {
  kParamGauge = 0, kParamCentred = 1, kParamText = 2, kParamTitle = 3, kParamLong = 4,
};

// Writes g_fmtNumber in style g_fmtStyle, NUL-terminated (at most 7 bytes).
void FormatNumber(char* buffer);
void OpenParamList(uint16_t x, uint16_t y);
void SetParamListPlace(uint16_t x, uint16_t y);
void GetParamRow(uint16_t row, const char** text, uint16_t* kind, uint16_t* style,
                 uint16_t* value);
void DrawParamRowInWindow();
