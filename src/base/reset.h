#pragma once

// The base area's run state (timer counters and slots, waits, the pump's
// quit latches, the dirty, bevel and sprite rectangles, the input and the
// mouse cells) back at its start value.
// The installed host, clock and sinks stay.
void ResetBaseState();
