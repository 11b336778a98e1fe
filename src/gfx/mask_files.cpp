// Reading the ".maa" masks and the tile mask.
#include <cstdio>
#include <cstring>
#include <new>

#include "base/report.h"
#include "gfx/cross_fades.h"
#include "gfx/girl_picture.h"
#include "platform/files.h"

bool ReadMaskFile(const char* path, uint8_t* block, size_t size) {
  std::memset(block, 0, size);
  FILE* f = std::fopen(plat::ResolvePath(path).c_str(), "rb");
  if (!f) return false;
  size_t got = 0;
  while (got < size) {
    const size_t n = std::fread(block + got, 1, size - got, f);
    if (n == 0) break;
    got += n;
  }
  std::fclose(f);
  return true;
}

void GirlMaskPath(char* out, size_t size, uint32_t stage, uint32_t dress) {
  std::snprintf(out, size, "./data/mk1%u_0%u.maa", (stage - 1) % 10, dress % 10);
}

TileMask* LoadTileMask(const char* memoryMessage, const char* fileMessage) {
  auto* mask = new (std::nothrow) TileMask;
  if (!mask) {
    ReportError("%s", memoryMessage);
    return nullptr;
  }
  if (!ReadMaskFile("./data/tmask.maa", mask->bytes, kTileMaskBytes)) {
    ReportError("%s", fileMessage);
    delete mask;
    return nullptr;
  }
  return mask;
}
