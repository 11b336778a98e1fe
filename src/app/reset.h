#pragma once

// The shell's run state (frame state, exit status, cursor and screen mode,
// what the last paint drew from) back at its start value; the shell's own
// objects (the frame, the installed hooks) stay.
void ResetAppState();
// That of the shell and of every layer below it: a run in the same process
// starts as a new process would.
void ResetAllRunState();
