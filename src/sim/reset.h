#pragma once

// Model run state (steps, working values, the calendar, the chosen people,
// the random position) back at its start, as in a new process; the loaded
// image's layout and the installed sinks are kept.
void ResetSimState();
