// The game's entry: the desktop backend, the program folder as the current
// directory, then the application's start-up and main loop.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "app/shell.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "res/resources.h"

int main(int argc, char** argv) {
  // Before anything can write: past a file-size limit a write fails instead
  // of ending the process.
  plat::IgnoreFileSizeSignal();
  plat::InstallQuitSignals();
  std::string folder = ProgramFolder(plat::ExecutableDir());
  if (::chdir(folder.c_str()) != 0) {
    std::fprintf(stderr, "cannot enter the program folder %s\n", folder.c_str());
    return 1;
  }
  // The backends, installed once here: nothing else picks one.
  auto host = plat::CreateDesktopHost(argc, argv, GameWindowResources());
  plat::SetHost(host.get());
  plat::SetClock(&plat::RealClock());
  plat::SetAudioDevice(&plat::SdlAudioDevice());
  CGameApp app;
  if (!app.InitInstance()) return 1;
  int status = app.Run();
  plat::SetHost(nullptr);
  host.reset();
  std::exit(status);
}
