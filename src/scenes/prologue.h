// The prologue and the story lines.
#pragma once

#include <cstdint>

uint32_t RunPrologue();
