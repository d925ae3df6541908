/*
 * Decodes the stream's counts, texts and primitive values by moving one offset forward over
 * borrowed bytes. Primitive picks the decoding by type and hands over to String, Utf8Char or the
 * fixed-size read. Failures go through Fail, which adds the current offset; that is where reading
 * had got to, not where the bad field began. Returned texts and spans are views, so the bytes must
 * outlive them.
 */
#include "nrbf/NrbfInput.h"

#include "nrbf/NrbfError.h"
#include "nrbf/Utf8.h"

namespace floe {

void NrbfInput::Fail(const std::string& what) const {
  throw NrbfError(what + " at byte " + std::to_string(offset_));
}

void NrbfInput::EndsEarly() const {
  Fail("stream ends early");
}

std::span<const uint8_t> NrbfInput::Bytes(size_t count) {
  if (Remaining() < count) EndsEarly();
  std::span<const uint8_t> bytes = bytes_.subspan(offset_, count);
  offset_ += count;
  return bytes;
}

uint32_t NrbfInput::Count(const char* what, size_t minBytesEach) {
  int32_t count = I32();
  if (count < 0) Fail(std::string("negative ") + what);
  // Dividing avoids the overflow a product could have. With 100 bytes left and 5 bytes each, 20
  // passes and 21 fails.
  if (minBytesEach > 0 && static_cast<size_t>(count) > Remaining() / minBytesEach) {
    Fail(std::string(what) + " " + std::to_string(count) + " exceeds the bytes left");
  }
  return static_cast<uint32_t>(count);
}

std::string_view NrbfInput::String() {
  // The length is a 7-bit encoded integer of at most five bytes.
  uint32_t length = 0;
  for (int shift = 0;; shift += 7) {
    if (shift > 28) Fail("string length too long");
    uint8_t byte = U8();
    // Four bytes give 28 bits, so the fifth may add only three, keeping the length within 31 bits;
    // this also refuses a continuation bit there. As an example, AC 02 reads as 44 + (2 << 7) =
    // 300.
    if (shift == 28 && byte > 0x07) Fail("string length too long");
    length |= uint32_t{byte & 0x7Fu} << shift;
    if ((byte & 0x80) == 0) break;
  }
  if (length > Remaining())
    Fail("string of " + std::to_string(length) + " bytes exceeds the bytes left");
  std::string_view raw(reinterpret_cast<const char*>(bytes_.data() + offset_), length);
  offset_ += length;
  return raw;
}

uint16_t NrbfInput::Utf8Char() {
  // A Char is one UTF-16 code unit written as UTF-8 (one to three bytes).
  uint8_t lead = U8();
  if (lead < 0x80) return lead;
  int extra = lead >= 0xE0 ? 2 : (lead >= 0xC0 ? 1 : -1);
  // A lead of 80 to BF is a continuation byte, and one from F0 up starts a character that needs
  // two UTF-16 units.
  if (extra < 0 || lead >= 0xF0) Fail("invalid Char");
  uint32_t code = lead & (extra == 1 ? 0x1Fu : 0x0Fu);
  for (int i = 0; i < extra; ++i) {
    uint8_t next = U8();
    if ((next & 0xC0) != 0x80) Fail("invalid Char");
    // E2 82 AC goes 2, then 0x82, then 0x20AC.
    code = (code << 6) | (next & 0x3Fu);
  }
  return static_cast<uint16_t>(code);
}

NrbfPrimitive NrbfInput::Primitive(NrbfPrimitiveType type) {
  NrbfPrimitive value{type, 0, {}};
  switch (type) {
    case NrbfPrimitiveType::Boolean:
      value.bits = U8() != 0 ? 1 : 0;
      return value;
    case NrbfPrimitiveType::Char:
      value.bits = Utf8Char();
      return value;
    case NrbfPrimitiveType::Decimal:
      value.text = String();
      return value;
    default:
      break;
  }
  int size = NrbfPrimitiveSize(type);
  if (size == 0) Fail("invalid primitive type " + std::to_string(static_cast<int>(type)));
  value.bits = Fixed(size);
  return value;
}

}  // namespace floe
