#pragma once

// Model run state (steps, working values, the calendar, the chosen people,
// the layout of the parsed image, the random position) back at its start,
// as in a new process; the installed sinks are kept.
void ResetSimState();
