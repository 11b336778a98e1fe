// Placeholder until the parameter list and number formatting are built.
#include "ui/param_list.h"

// Keeps the number format and row words and returns empty rows, so callers get defined values with
// nothing drawn.
uint16_t g_fmtNumber = 0;
uint16_t g_fmtStyle = 0;
uint16_t g_paramRow = 0;
SCENEORIGIN g_sceneOrigin = {};

// Writes just the terminator, so one byte of buffer is enough.
void FormatNumber(char* buffer) {
  if (buffer) buffer[0] = 0;
}
void OpenParamList(uint16_t, uint16_t) {}
void SetParamListPlace(uint16_t, uint16_t) {}
// The row is recorded even if every output pointer is null.
void GetParamRow(uint16_t row, const char** text, uint16_t* kind, uint16_t* style,
                 uint16_t* value) {
  g_paramRow = row;
  if (text) *text = "";
  if (kind) *kind = 0;
  if (style) *style = 0;
  if (value) *value = 0;
}
void DrawParamRowInWindow() {}
