// Face name to font file, through fontconfig.
#pragma once

#include <string>
#include <string_view>

namespace plat {

struct FontFile {
  std::string path;  // empty when nothing was found
  int index = 0;     // face index inside a collection
};

FontFile ResolveFontFile(std::string_view faceBig5);

}  // namespace plat
