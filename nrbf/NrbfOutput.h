#pragma once
// Little-endian byte sink for the stream writer.

#include <cstdint>
#include <string_view>
#include <vector>

#include "nrbf/NrbfTypes.h"

namespace floe {

class NrbfOutput {
 public:
  NrbfOutput() = default;
  // Room for `expectedSize` bytes up front, so a stream of about that size never regrows.
  explicit NrbfOutput(size_t expectedSize) { bytes_.reserve(expectedSize); }

  void U8(uint8_t value) { bytes_.push_back(value); }
  void Record(NrbfRecordType type) { U8(static_cast<uint8_t>(type)); }
  void I32(int32_t value);
  void U64(uint64_t value);
  // Length-prefixed string: 7-bit encoded byte count, then the UTF-8 bytes.
  void String(std::string_view text);
  void Primitive(const NrbfPrimitive& value);

  std::vector<uint8_t> Take() { return std::move(bytes_); }

 private:
  void Fixed(uint64_t value, int size);

  std::vector<uint8_t> bytes_;
};

}  // namespace floe
