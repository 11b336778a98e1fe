/*
 * Replaces the drawing calls behind the picture kinds with recorders that draw nothing. Each one
 * formats its arguments into a line of text, appends it to one shared list and reports success, so
 * the caller carries on as if the drawing had worked. The calls go through the global table
 * g_picKindCalls, so an install must be followed by a restore or later tests would still reach the
 * recorders.
 */
#include "gfx/kind_recorder.h"

#include <cstdarg>
#include <cstdio>

namespace qvtest {

namespace {

// Declared apart from its body because GCC takes the attribute on a declaration only; it has the
// compiler check each call's arguments against its format.
void Record(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Record(const char* format, ...) {
  char buf[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  RecordedCalls().push_back(buf);
}

// Widths and heights are left out where the blit does not use them.
bool RecDirectPng(int32_t n, int32_t w, int32_t h, int32_t x, int32_t y) {
  Record("DirectPng(%d, %d, %d)", n, x, y);
  return true;
}
bool RecDirectPng2(int32_t n, int32_t, int32_t, int32_t x, int32_t y, uint8_t layer) {
  Record("DirectPng2(%d, %d, %d, layer %d)", n, x, y, layer);
  return true;
}
// The name must be a string literal, since it is joined to the format at compile time.
#define QV_RECT_BLIT(fn, name)                                                                  \
  bool fn(int32_t n, int32_t, int32_t, int32_t x, int32_t y, int32_t l, int32_t t, int32_t r,  \
          int32_t b) {                                                                          \
    Record(name "(%d, %d, %d, src %d %d %d %d)", n, x, y, l, t, r, b);                          \
    return true;                                                                                \
  }
QV_RECT_BLIT(RecDirectPngS, "DirectPngS")
QV_RECT_BLIT(RecDirectPngS2, "DirectPngS2")
QV_RECT_BLIT(RecCDirectPngS, "CDirectPngS")
QV_RECT_BLIT(RecEMDirectPngS, "EMDirectPngS")
#undef QV_RECT_BLIT
bool RecEnemy(int32_t n, uint8_t group) {
  Record("EDirectBattleEnemy(%d, %d)", n, group);
  return true;
}
bool RecIventSeaMix(uint16_t from, uint16_t to, uint32_t step) {
  Record("IventSeaMix(%d, %d, %u)", from, to, step);
  return true;
}
bool RecLandScapeMix(uint16_t from, uint16_t to, uint16_t step, uint8_t mode) {
  Record("LandScapeMix(%d, %d, %d, %d)", from, to, step, mode);
  return true;
}
uint8_t RecEndPicAll(uint32_t n, int32_t l, int32_t t, int32_t r, int32_t b, uint8_t mode) {
  Record("EndPicAll(%u, %d %d %d %d, %d)", n, l, t, r, b, mode);
  return 1;
}

}  // namespace

// Built on first use and handed out by reference, so that callers can clear the list as well as
// read it.
std::vector<std::string>& RecordedCalls() {
  static std::vector<std::string> calls;
  return calls;
}

void InstallRecorders() {
  // The order must be that of the table's fields. The four recorders made by QV_RECT_BLIT share
  // one signature, so swapping two of them would still compile and record the wrong names.
  g_picKindCalls = PicKindCalls{RecDirectPng,   RecDirectPng2,   RecDirectPngS,
                                RecDirectPngS2, RecCDirectPngS,  RecEMDirectPngS,
                                RecEnemy,       RecIventSeaMix,  RecLandScapeMix,
                                RecEndPicAll};
  RecordedCalls().clear();
}

void RestoreCalls() { g_picKindCalls = DefaultPicKindCalls(); }

}  // namespace qvtest
