/*
 * Encodes primitives, texts and runs of nulls as the stream's bytes. Each write claims its space
 * through Room, which calls Grow when the buffer is too short, so a pointer into the buffer holds
 * only until the next write.
 */
#include "nrbf/NrbfOutput.h"

#include <algorithm>
#include <limits>
#include <string>

#include "nrbf/NrbfError.h"
#include "nrbf/Utf8.h"

namespace floe {

void NrbfOutput::Grow(size_t count) {
  // The second term covers an empty buffer and a write larger than doubling allows: 4 bytes into
  // an empty buffer make it 68.
  bytes_.resize(std::max(bytes_.size() * 2, size_ + count + 64));
}

void NrbfOutput::String(std::string_view text) {
  if (text.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
    throw NrbfError("string too long to write");
  }
  auto length = static_cast<uint32_t>(text.size());
  // Runs at least once, so empty text still writes its length byte 0. A length of 300 becomes AC
  // 02.
  do {
    uint8_t byte = length & 0x7F;
    length >>= 7;
    U8(length != 0 ? (byte | 0x80) : byte);
  } while (length != 0);
  if (!text.empty()) std::memcpy(Room(text.size()), text.data(), text.size());
}

void NrbfOutput::Primitive(const NrbfPrimitive& value) {
  switch (value.type) {
    case NrbfPrimitiveType::Boolean:
      U8(value.bits != 0 ? 1 : 0);
      return;
    case NrbfPrimitiveType::Char: {
      std::string utf8;
      AppendUtf8(utf8, static_cast<uint16_t>(value.bits));
      std::memcpy(Room(utf8.size()), utf8.data(), utf8.size());
      return;
    }
    case NrbfPrimitiveType::Decimal:
      String(value.text);
      return;
    default:
      break;
  }
  int size = NrbfPrimitiveSize(value.type);
  // Types without a fixed size that were not handled above are refused before any byte is written.
  if (size == 0) throw NrbfError("cannot write primitive type " + std::to_string(int(value.type)));
  Fixed(value.bits, size);
}

void NrbfOutput::NullRun(size_t count) {
  if (count == 0) return;
  if (count == 1) {
    Record(NrbfRecordType::ObjectNull);
  } else if (count < 256) {
    Record(NrbfRecordType::ObjectNullMultiple256);
    U8(static_cast<uint8_t>(count));
  } else {
    Record(NrbfRecordType::ObjectNullMultiple);
    I32(static_cast<int32_t>(count));
  }
}

}  // namespace floe
