// The application: start-up checks, the main loop, the frame menu's
// commands, the options file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class CGameApp {
 public:
  // False ends the program before any window shows (after a line on
  // stderr); the program then exits with status 1.
  bool InitInstance();
  // The main loop; returns the exit status once the window is gone: 0, 1
  // after an error that ended the game, 128 + the signal after SIGINT or
  // SIGTERM. It is Start, Pass until it answers false, then End.
  int Run();
  // Before the loop: the temporary files of an interrupted save removed,
  // the options byte, the cursor, the work memory.
  void Start();
  // One pass of the loop: the events (after an idle wait until the next
  // tick, an event or a gate, unless the last frame moved on), then one
  // frame. False once the quit has arrived; no frame runs then.
  bool Pass();
  // After the loop: everything released; the exit status.
  int End();
};

// The program folder from the executable's folder: cut before the first
// component named "release" in any case whose parent folder holds a "data"
// folder (in any case), keeping the rest as it is; else the executable's
// folder. Ends with '/'.
std::string ProgramFolder(std::string_view exeDir);
// False when the current directory lies on a CD-ROM (iso9660 or udf).
bool CheckStartDrive();

void ShowAboutBox();
void ToggleScreenMode();
void ToggleCursorOption();
// The texts of the items that change with the state (Big5), empty for others.
std::string MenuItemText(uint32_t command);
void OnCommand(uint32_t command);

uint8_t ReadOptionsByte();
// Loads the cursor of the options byte into g_cursor; false when it fails.
bool LoadGameCursor();
