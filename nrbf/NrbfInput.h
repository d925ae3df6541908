#pragma once
// Bounded little-endian cursor over a stream's bytes. Every read checks the bytes left first,
// so a short or lying stream ends in an NrbfError, never in a read past the end.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "nrbf/NrbfTypes.h"

namespace floe {

class NrbfInput {
 public:
  explicit NrbfInput(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  size_t Offset() const { return offset_; }
  // Back to an offset read before, to read from there again.
  void Rewind(size_t offset) { offset_ = offset < offset_ ? offset : offset_; }
  size_t Remaining() const { return bytes_.size() - offset_; }

  uint8_t U8() {
    if (offset_ >= bytes_.size()) EndsEarly();
    return bytes_[offset_++];
  }
  // The next `count` bytes as they stand.
  std::span<const uint8_t> Bytes(size_t count);
  int32_t I32() { return static_cast<int32_t>(static_cast<uint32_t>(Fixed(4))); }
  uint64_t U64() { return Fixed(8); }
  // Reads a count and checks that at least count × minBytesEach bytes remain.
  uint32_t Count(const char* what, size_t minBytesEach);
  // Length-prefixed text as it stands in the bytes (the caller checks its UTF-8).
  std::string_view String();
  NrbfPrimitive Primitive(NrbfPrimitiveType type);

 private:
  uint64_t Fixed(int size) {
    if (Remaining() < static_cast<size_t>(size)) EndsEarly();
    uint64_t value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes_.data() + offset_, static_cast<size_t>(size));
    } else {
      for (int i = 0; i < size; ++i) value |= uint64_t{bytes_[offset_ + i]} << (8 * i);
    }
    offset_ += size;
    return value;
  }
  [[noreturn]] void EndsEarly() const;
  uint16_t Utf8Char();
  [[noreturn]] void Fail(const std::string& what) const;

  std::span<const uint8_t> bytes_;
  size_t offset_ = 0;
};

}  // namespace floe
