// The one desktop host (and so the one QApplication) of the test program,
// offscreen.
#pragma once

#include <cstdlib>
#include <memory>

#include "platform/desktop.h"
#include "platform/signals.h"

namespace desktoptest {

inline plat::Host& Desktop() {
  static std::unique_ptr<plat::Host> host = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    plat::InstallQuitSignals();  // before the host, which watches them
    static int argc = 1;
    static char name[] = "test_desktop";
    static char* argv[] = {name, nullptr};
    return plat::CreateDesktopHost(argc, argv, plat::WindowResources{});
  }();
  return *host;
}

}  // namespace desktoptest
