#pragma once
#include <cstdint>
#include <cstring>
#include <string>

namespace floe {

// A hash of everything a frame draws, in order: two frames with the same signature show the
// same pixels, so a window need not draw the second. Fed by the renderer's draw calls.
class FrameSignature {
 public:
  void Add(std::uint64_t value) {
    hash_ ^= value + 0x9e3779b97f4a7c15ull + (hash_ << 6) + (hash_ >> 2);
    hash_ *= 0x100000001b3ull;
  }
  void Add(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<std::uint64_t>(bits));
  }
  void Add(const std::string& text) {
    for (unsigned char c : text) Add(static_cast<std::uint64_t>(c));
    Add(static_cast<std::uint64_t>(text.size()));
  }
  template <class... Values>
  void AddAll(const Values&... values) {
    (Add(values), ...);
  }
  std::uint64_t value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace floe
