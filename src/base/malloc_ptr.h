// A member that owns a block from std::malloc or std::calloc: assigning a
// fresh home frees it, as a std::unique_ptr member frees what it holds.
#pragma once

#include <cstdlib>
#include <memory>

struct FreeMalloced {
  void operator()(void* p) const noexcept { std::free(p); }
};
template <class U>
using MallocPtr = std::unique_ptr<U, FreeMalloced>;
