// Ctrl+C and kill: SIGINT and SIGTERM recorded for the main loop, which
// ends the game as after a confirmed quit; SIGXFSZ ignored.
#pragma once

namespace plat {

// Installs the handlers (again is harmless). A second signal while the
// first is still being acted on ends the process the default way.
void InstallQuitSignals();
// The signal that asked the game to end, or 0.
int QuitSignal();
// Forgets a recorded signal (tests).
void ClearQuitSignal();
// Readable once a signal has arrived, for event loops that block; -1 when
// no handler is installed.
int QuitSignalFd();
// Empties QuitSignalFd after a wake-up.
void DrainQuitSignalFd();

// Under a file-size limit (ulimit -f) a write past it then fails with
// EFBIG, which the writer reports, instead of SIGXFSZ ending the process.
void IgnoreFileSizeSignal();

}  // namespace plat
