// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

extern uint16_t g_figureStage;
