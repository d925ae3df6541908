/*
 * Checks, repairs and produces UTF-8. SequenceLength judges one sequence and reports through the
 * sign of its result whether it is well formed; SanitizeUtf8 and IsValidUtf8 both advance by that
 * result, so they agree on what is valid. AppendUtf8 encodes separately, straight from a code
 * unit.
 */
#include "nrbf/Utf8.h"

#include <cstring>

namespace floe {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

bool IsContinuation(uint8_t byte) {
  return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence at the start of `rest`, or, negated, the length of the
// ill-formed prefix to replace (at least 1).
int SequenceLength(std::string_view rest) {
  // The text must not be empty, which both callers ensure by testing their index first.
  auto byte = [&](size_t i) { return static_cast<uint8_t>(rest[i]); };
  uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  int length = 0;
  uint8_t low = 0x80, high = 0xBF;  // allowed range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The narrowed ranges refuse overlong forms after E0 and F0, surrogates after ED, and values
    // above U+10FFFF after F4.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    if (static_cast<size_t>(i) >= rest.size()) return -i;
    uint8_t next = byte(i);
    bool ok = i == 1 ? (next >= low && next <= high) : IsContinuation(next);
    // The offending byte is not counted: E2 82 41 gives -2, so one replacement is written and 41
    // is read again as a letter.
    if (!ok) return -i;
  }
  return length;
}

}  // namespace

std::string SanitizeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    int length = SequenceLength(text.substr(i));
    if (length > 0) {
      out.append(text.substr(i, length));
      i += length;
    } else {
      out.append(kReplacement);
      i += -length;
    }
  }
  return out;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    // Eight ASCII bytes at a time: the usual case of every name and most texts.
    uint64_t chunk = 0;
    // The mask tests the top bit of each byte, so byte order doesn't matter, and memcpy allows any
    // alignment.
    if (text.size() - i >= 8 && (std::memcpy(&chunk, text.data() + i, 8), true) &&
        (chunk & 0x8080808080808080ULL) == 0) {
      i += 8;
      continue;
    }
    if (static_cast<uint8_t>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    int length = SequenceLength(text.substr(i));
    if (length < 0) return false;
    i += length;
  }
  return true;
}

// Units are encoded independently, so the two halves of a surrogate pair become two replacements.
void AppendUtf8(std::string& out, uint16_t codeUnit) {
  if (codeUnit < 0x80) {
    out += static_cast<char>(codeUnit);
  } else if (codeUnit < 0x800) {
    out += static_cast<char>(0xC0 | (codeUnit >> 6));
    out += static_cast<char>(0x80 | (codeUnit & 0x3F));
  } else if (codeUnit >= 0xD800 && codeUnit <= 0xDFFF) {
    out.append(kReplacement);
  } else {
    // Splits the unit into 4, 6 and 6 bits: 0x20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (codeUnit >> 12));
    out += static_cast<char>(0x80 | ((codeUnit >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codeUnit & 0x3F));
  }
}

}  // namespace floe
