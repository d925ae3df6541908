#pragma once
// Little-endian byte sink for the stream writer. It writes straight into a buffer that grows
// by doubling, so the many small writes of a stream cost a store each.

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "nrbf/NrbfTypes.h"

namespace floe {

class NrbfOutput {
 public:
  NrbfOutput() = default;
  // Room for `expectedSize` bytes up front, so a stream of about that size never regrows.
  explicit NrbfOutput(size_t expectedSize) { bytes_.resize(expectedSize); }

  void U8(uint8_t value) { *Room(1) = value; }
  void Record(NrbfRecordType type) { U8(static_cast<uint8_t>(type)); }
  void I32(int32_t value) { Fixed(static_cast<uint32_t>(value), 4); }
  void U64(uint64_t value) { Fixed(value, 8); }
  // Length-prefixed string: 7-bit encoded byte count, then the UTF-8 bytes.
  void String(std::string_view text);
  void Primitive(const NrbfPrimitive& value);
  // `count` null slots in the shortest record for them (none for 0).
  void NullRun(size_t count);

  // Appends the bytes as they are; returns where they start, valid until the next write.
  uint8_t* Append(std::span<const uint8_t> bytes) {
    uint8_t* at = Room(bytes.size());
    if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
    return at;
  }
  size_t Size() const { return size_; }

  std::vector<uint8_t> Take() {
    bytes_.resize(size_);
    size_ = 0;
    return std::move(bytes_);
  }

 private:
  // The next `count` bytes of the buffer, to be written by the caller.
  uint8_t* Room(size_t count) {
    if (bytes_.size() - size_ < count) Grow(count);
    uint8_t* at = bytes_.data() + size_;
    size_ += count;
    return at;
  }
  void Grow(size_t count);
  void Fixed(uint64_t value, int size) {
    uint8_t* at = Room(static_cast<size_t>(size));
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(at, &value, static_cast<size_t>(size));  // the stream's order already
    } else {
      for (int i = 0; i < size; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
    }
  }

  std::vector<uint8_t> bytes_;  // the buffer; the stream is its first size_ bytes
  size_t size_ = 0;
};

}  // namespace floe
