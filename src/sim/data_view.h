// Bounds-checked little-endian access to a fixed byte block (the data area,
// save images). Offsets may be odd; a read outside the block gives 0 and a
// write outside it is dropped, so a damaged offset never reaches memory
// beyond the block.
#pragma once

#include <cstddef>
#include <cstdint>

class DataView {
 public:
  DataView() = default;
  DataView(uint8_t* base, size_t size) : base_(base), size_(base ? size : 0) {}

  size_t Size() const { return size_; }
  uint8_t* Base() const { return base_; }
  bool Has(uint32_t offset, uint32_t length) const {
    return offset <= size_ && length <= size_ - offset;
  }
  uint8_t U8(uint32_t offset) const { return Has(offset, 1) ? base_[offset] : 0; }
  uint16_t U16(uint32_t offset) const {
    if (!Has(offset, 2)) return 0;
    return static_cast<uint16_t>(base_[offset] | (base_[offset + 1] << 8));
  }
  void Put8(uint32_t offset, uint8_t v) const {
    if (Has(offset, 1)) base_[offset] = v;
  }
  void Put16(uint32_t offset, uint16_t v) const {
    if (!Has(offset, 2)) return;
    base_[offset] = static_cast<uint8_t>(v);
    base_[offset + 1] = static_cast<uint8_t>(v >> 8);
  }
  // True when a NUL lies in [offset, limit) and the block.
  bool TextEnds(uint32_t offset, uint32_t limit) const {
    if (limit > size_) limit = static_cast<uint32_t>(size_);
    for (uint32_t i = offset; i < limit; ++i)
      if (base_[i] == 0) return true;
    return false;
  }
  // The room of a text: its bytes and the NUL padding after them, at most
  // size bytes and never past the block.
  uint32_t TextRoom(uint32_t offset, uint32_t size) const {
    uint32_t room = 0;
    while (room < size && Has(offset + room, 1) && base_[offset + room] != 0) ++room;
    while (room < size && Has(offset + room, 1) && base_[offset + room] == 0) ++room;
    return room;
  }
  // The text at offset when it is terminated inside the block, else "".
  const char* Text(uint32_t offset) const {
    if (!TextEnds(offset, static_cast<uint32_t>(size_))) return "";
    return reinterpret_cast<const char*>(base_ + offset);
  }

 private:
  uint8_t* base_ = nullptr;
  size_t size_ = 0;
};
