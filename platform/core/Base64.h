#pragma once
#include <optional>
#include <string>

namespace floe {

// The standard Base64 alphabet with '=' padding (RFC 4648), for bytes carried inside text
// lines: a recording's header holds the player file it started from.
struct Base64 {
  static std::string Encode(const std::string& bytes);
  // Nothing when `text` is not exactly such an encoding (wrong length, a foreign character,
  // padding anywhere but the end).
  static std::optional<std::string> Decode(const std::string& text);
};

}  // namespace floe
