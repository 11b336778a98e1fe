// The one desktop host (and so the one QApplication) of the test program,
// offscreen.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "platform/desktop.h"
#include "platform/signals.h"

namespace desktoptest {

// Without XDG_RUNTIME_DIR Qt makes a runtime folder in the temporary folder
// and leaves it there: the program gives it one of its own, removed at exit.
struct RuntimeFolder {
  std::filesystem::path path;
  RuntimeFolder() {
    namespace fs = std::filesystem;
    if (std::getenv("XDG_RUNTIME_DIR")) return;
    path = fs::temp_directory_path() / ("qvtest-" + std::to_string(::getpid()) + "-runtime");
    std::error_code e;
    fs::create_directories(path, e);
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, e);
    setenv("XDG_RUNTIME_DIR", path.c_str(), 1);
  }
  ~RuntimeFolder() {
    std::error_code e;
    if (!path.empty()) std::filesystem::remove_all(path, e);
  }
};

inline plat::Host& Desktop() {
  static std::unique_ptr<plat::Host> host = [] {
    static RuntimeFolder runtime;  // outlives the host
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
