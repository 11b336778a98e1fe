// The program's resources: menu 128, the About box (dialog 100), cursor 128
// and icon 128.
#pragma once

#include "platform/host.h"

const plat::WindowResources& GameWindowResources();
