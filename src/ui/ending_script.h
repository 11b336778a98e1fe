// The parsed ending script's state, shared by the loader and the players.
#pragma once

#include <cstdint>

#include "ui/ending_text.h"

// ParseScriptLine's results.
enum : uint32_t { kLinePlain = 0, kLineCommand = 1, kLineEnd = 2, kLineWait = 3 };

struct EndingScript {
  uint32_t length;     // bytes of text in the area
  uint16_t cm[kCommonSections + 1];  // entry k: offset after tag CM<k>
  uint16_t hn[kEndingSections + 1];
  uint32_t line;       // the current line's offset
  uint32_t command;    // 0xFFFF when none
  uint8_t endMark, waitMark;
  uint16_t waitNumber;
};
extern EndingScript& g_script;
