/*
 * Keeps the shell's cursor, exit and mouse-capture state in one record and binds the global names
 * to its fields by reference.
 */
#include "app/app_globals.h"

#include "base/run_home.h"

namespace {

struct Run {
  uint8_t cursorOption = 0;
  int32_t exitStatus = 0;
  int32_t captureFlag = 0;
  uint8_t cursor = kNoCursor;
};
RunHome<Run> g_run{RunLayer::kApp};

}  // namespace

uint8_t& g_cursorOption = g_run.cursorOption;
int32_t& g_exitStatus = g_run.exitStatus;
int32_t& g_captureFlag = g_run.captureFlag;
uint8_t& g_cursor = g_run.cursor;

int32_t g_menuBarHeight = 0;
