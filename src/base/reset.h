#pragma once

// The base area's run state (timer counters and slots, waits, the pump's
// quit latches, the dirty, bevel and sprite rectangles, the input and the
// mouse cells, the reports already shown) back at its start value, the work
// blocks a run still holds freed with their home. The installed host, clock
// and sinks stay.
void ResetBaseState();
