#pragma once

// Text run state (steps, working values) back at its start; loaded data,
// the random position and installed sinks are kept.
void ResetTextState();
