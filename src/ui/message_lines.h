// The message window's line steps: the newline with its scroll and the
// page wait, shared by the printer and the main window's redraw.
#pragma once

#include <cstdint>

constexpr uint8_t kMeshColour = 7;  // the frame background's mesh

// The window's rectangle in the plane registers (x1, y1, x2, y2).
void SetPlaneBox(uint16_t x1, uint16_t y1, uint16_t x2, uint16_t y2);
// Performs a pending newline; 1 at once when none is pending.
uint32_t DoPendingNewLine();
// How the line under the cursor ends, for the line-end sink: runsOn, the
// text wraps into the next line rather than breaking of its own.
void SetLineRunsOn(bool runsOn);
// The line under the cursor is done because the page or the context gives
// way (told to the line-end sink).
void NotePageEnd();
