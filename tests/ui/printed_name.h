// A person's full name as the game prints it: given name, "‧", family name.
#pragma once

#include <cstdint>
#include <string>

#include "ui/messages.h"

inline std::string PrintedFullName(uint16_t record) {
  const uint16_t saved = g_msgPerson;
  g_msgPerson = record;
  char name[40] = {};
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = saved;
  return name;
}
