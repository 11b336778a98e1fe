// Interim: declarations owned by another area.
#pragma once

#include <cstdint>

extern uint16_t g_msgPerson;
void CopyPersonFullName(char* buffer, uint32_t size);
