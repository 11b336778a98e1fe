// The desktop backend on Qt 6 Widgets.
#pragma once

#include <memory>

#include "platform/host.h"

namespace plat {

// Creates the application and the frame window (804 x 604 client, menu 128).
// The window shows on Show().
class DesktopHost;
std::unique_ptr<Host> CreateDesktopHost(int& argc, char** argv);
void ShowDesktopWindow(Host& host);

}  // namespace plat
