// The desktop backend on Qt 6 Widgets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace plat {

// Creates the application and the frame window (804 x 604 client, menu 128).
// The window shows on ShowWindow().
std::unique_ptr<Host> CreateDesktopHost(int& argc, char** argv, const WindowResources& res);

// Virtual-key code of a Qt key (0 for keys the game never reads); keypad
// digits give the numpad codes.
uint32_t VirtualKeyFromQt(int qtKey, bool keypad);

// The Traditional Chinese face the menu bar, boxes and dialogs use, out of
// the installed families (as spelt there); empty when none is installed.
std::string ChooseUiFontFamily(const std::vector<std::string>& installed);

}  // namespace plat
