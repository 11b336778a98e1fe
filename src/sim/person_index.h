// A character's place in the person table, as against the data-area offset
// of its record (GetPersonRecord turns one into the other). Both are 16-bit
// numbers; the type keeps one from being passed where the other is meant.
#pragma once

#include <cstdint>

class PersonIndex {
 public:
  constexpr PersonIndex() = default;
  constexpr explicit PersonIndex(uint32_t i) : value_(static_cast<uint16_t>(i)) {}
  constexpr uint16_t value() const { return value_; }
  constexpr bool operator==(const PersonIndex&) const = default;

 private:
  uint16_t value_ = 0;
};
