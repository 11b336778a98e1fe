// The small steps the picture wrappers are made of: a picture kind, a cel
// bank with its draw mode, the stored cel position.
#pragma once

#include <cstdint>

#include "gfx/cels.h"
#include "gfx/pic_kind.h"
#include "gfx/planar_blits.h"
#include "gfx/wrappers.h"

namespace wrapper_steps {

inline void Kind(uint32_t kind, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0, uint16_t d = 0) {
  LoadPicKind(a, b, c, d, kind);
}

inline void BankMode(uint16_t bank, uint16_t mode) {
  SelectCelBank(bank);
  SetCelDrawMode(mode);
}

inline void Pos(int32_t x, int32_t y) {
  g_celPos = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
}

}  // namespace wrapper_steps
