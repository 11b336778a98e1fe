/*
 * Holds the input state in one home, so the base reset returns all of it to its start values
 * together. The references below give other files plain names for the fields.
 */
#include "base/input.h"

#include "base/run_home.h"

namespace {

struct Run {
  int32_t mouseX = 0;
  int32_t mouseY = 0;
  uint16_t leftButton = 0;
  uint16_t rightButton = 0;
  int32_t clickX = 0;
  int32_t clickY = 0;
  uint32_t lastKey = 0;
  uint32_t lastChar = 0;
  uint8_t ctrlDown = 0;
  uint8_t vDown = 0;
  uint32_t dirKeys = 0;
  // The one field with a non-zero start: a reset sets it back to 1.
  uint8_t menuShown = 1;
  uint8_t menuSaved = 0;
};
RunHome<Run> g_run{RunLayer::kBase};

}  // namespace

int32_t& g_mouseX = g_run.mouseX;
int32_t& g_mouseY = g_run.mouseY;
uint16_t& g_leftButton = g_run.leftButton;
uint16_t& g_rightButton = g_run.rightButton;
int32_t& g_clickX = g_run.clickX;
int32_t& g_clickY = g_run.clickY;
uint32_t& g_lastKey = g_run.lastKey;
uint32_t& g_lastChar = g_run.lastChar;
uint8_t& g_ctrlDown = g_run.ctrlDown;
uint8_t& g_vDown = g_run.vDown;
uint32_t& g_dirKeys = g_run.dirKeys;
uint8_t& g_menuShown = g_run.menuShown;
uint8_t& g_menuSaved = g_run.menuSaved;
