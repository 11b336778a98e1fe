// The step helpers the message builders share.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "ui/menus.h"
#include "ui/messages.h"

namespace msgbuild {

// Prints the text that prepare leaves in g_msgText.
template <class Prepare>
uint32_t Build(uint8_t& step, Prepare prepare) {
  if (step == 0) {
    prepare();
    step = 1;
  }
  if (!ShowMessageStep(g_msgText)) return 0;
  step = 0;
  return 1;
}

inline uint32_t Fixed(uint8_t& step, const char* text) {
  return Build(step, [text] { g_msgText = text; });
}

// Runs each part until it reports nonzero, then the next; 1 when the last
// is done, with step back at 0. The message builders and the scenes' step
// machines share it.
template <class Step>
uint32_t Chain(Step& step, std::initializer_list<std::function<uint32_t()>> parts) {
  while (step < parts.size()) {
    if (!parts.begin()[step]()) return 0;
    ++step;
  }
  step = 0;
  return 1;
}

// A one-entry menu: done when the entry is taken; a cancel asks again.
inline uint32_t OneChoice(const char* entry) {
  if (!SelectMenu(entry)) return 0;
  return g_menuResult == 0 ? 1 : 0;
}

}  // namespace msgbuild
