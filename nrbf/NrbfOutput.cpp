#include "nrbf/NrbfOutput.h"

#include <limits>
#include <string>

#include "nrbf/NrbfError.h"
#include "nrbf/Utf8.h"

namespace floe {

void NrbfOutput::Fixed(uint64_t value, int size) {
  uint8_t little[8];
  for (int i = 0; i < size; ++i) little[i] = static_cast<uint8_t>(value >> (8 * i));
  bytes_.insert(bytes_.end(), little, little + size);
}

void NrbfOutput::I32(int32_t value) {
  Fixed(static_cast<uint32_t>(value), 4);
}

void NrbfOutput::U64(uint64_t value) {
  Fixed(value, 8);
}

void NrbfOutput::String(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw NrbfError("string too long to write");
  }
  auto length = static_cast<uint32_t>(text.size());
  do {
    uint8_t byte = length & 0x7F;
    length >>= 7;
    U8(length != 0 ? (byte | 0x80) : byte);
  } while (length != 0);
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void NrbfOutput::Primitive(const NrbfPrimitive& value) {
  switch (value.type) {
    case NrbfPrimitiveType::Boolean:
      U8(value.bits != 0 ? 1 : 0);
      return;
    case NrbfPrimitiveType::Char: {
      std::string utf8;
      AppendUtf8(utf8, static_cast<uint16_t>(value.bits));
      bytes_.insert(bytes_.end(), utf8.begin(), utf8.end());
      return;
    }
    case NrbfPrimitiveType::Decimal:
      String(value.text);
      return;
    default:
      break;
  }
  int size = NrbfPrimitiveSize(value.type);
  if (size == 0) throw NrbfError("cannot write primitive type " + std::to_string(int(value.type)));
  Fixed(value.bits, size);
}

}  // namespace floe
