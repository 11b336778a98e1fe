#pragma once

// Text run state (steps, working values) back at its start, the text
// buffers and the saved menu picture freed with their homes; loaded data,
// the random position and installed sinks are kept.
void ResetTextState();
