// Input state written by the frame's handlers and polled by the step
// machines once per frame.
#pragma once

#include <cstdint>

extern int32_t &g_mouseX, &g_mouseY;        // design pixels, 0..639 and 0..479
extern uint16_t &g_leftButton, &g_rightButton;
extern int32_t &g_clickX, &g_clickY;        // client pixels of the last left press
extern uint32_t& g_lastKey;
extern uint32_t& g_lastChar;
extern uint8_t &g_ctrlDown, &g_vDown;
extern uint8_t& g_menuShown;  // the menu bar attached in full screen
extern uint8_t& g_menuSaved;  // a detached menu bar is held for re-attaching
extern uint32_t& g_dirKeys;                // bit 0 left, 1 right, 2 up, 3 down
