/*
 * Converts bytes to Base64 text and back, taking three bytes as four 6-bit values at a time. Empty
 * input gives an empty result both ways.
 */
#include "platform/core/Base64.h"

#include <cstdint>

namespace floe {
namespace {
constexpr const char* kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int ValueOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64::Encode(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to unsigned keeps bytes above 127 from sign-extending over the rest of the chunk.
    // The two bytes "Ma" give 0x4D6100, which is written as "TWE=".
    std::uint32_t chunk = static_cast<std::uint8_t>(bytes[i]) << 16;
    std::size_t left = bytes.size() - i;
    if (left > 1) chunk |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
    if (left > 2) chunk |= static_cast<std::uint8_t>(bytes[i + 2]);
    out += kAlphabet[(chunk >> 18) & 63];
    out += kAlphabet[(chunk >> 12) & 63];
    out += left > 1 ? kAlphabet[(chunk >> 6) & 63] : '=';
    out += left > 2 ? kAlphabet[chunk & 63] : '=';
  }
  return out;
}

std::optional<std::string> Base64::Decode(const std::string& text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Padding counts only in the last group; an '=' anywhere else reaches ValueOf, which returns
    // -1 and ends the decoding.
    int pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (pad == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" is no padding
    std::uint32_t chunk = 0;
    for (int k = 0; k < 4; ++k) {
      // Padding stands for zero bits, so "TWE=" rebuilds 0x4D6100, and pad 1 then drops the third
      // byte.
      int v = k >= 4 - pad ? 0 : ValueOf(text[i + k]);
      if (v < 0) return std::nullopt;
      chunk = chunk << 6 | static_cast<std::uint32_t>(v);
    }
    out += static_cast<char>((chunk >> 16) & 255);
    if (pad < 2) out += static_cast<char>((chunk >> 8) & 255);
    if (pad < 1) out += static_cast<char>(chunk & 255);
  }
  return out;
}

}  // namespace floe
