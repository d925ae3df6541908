#pragma once
#include <cstdint>

namespace floe {

// How SDL's software renderer blends a pixel of a picture with per-pixel alpha over an
// ARGB8888 screen, bit for bit, so that drawing straight into the screen gives the same
// pixels. SDL rounds differently depending on the picture's pixel format; both rules take
// the source already in ARGB order, and are meant for alpha strictly between 0 and 255 (SDL
// leaves the screen alone at 0 and copies the source at 255).
enum class BlendRule {
  // The picture is held in another byte order (ABGR8888, as SVGs are loaded): each channel
  // (screen x (256 - alpha) + source x alpha) / 256; alpha + screen alpha x (255 - alpha) / 256.
  Converted,
  // The picture is held as ARGB8888 like the screen (text, some PNGs): each channel
  // source x alpha / 256 + screen x (255 - alpha) / 256, the source's alpha taken as 255.
  SameOrder,
};

namespace PixelBlend {

// Both rules work channel by channel in 16 bits (SDL's packed form of the first reduces to
// this exactly, carries included), which lets the canvas blend several pixels at once.
inline std::uint32_t Converted(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24, keep = 256 - a;
  auto channel = [&](int shift) {
    return ((((d >> shift) & 0xffu) * keep + ((s >> shift) & 0xffu) * a) >> 8) << shift;
  };
  std::uint32_t alpha = a + ((d >> 24) * (255 - a) >> 8);
  return alpha << 24 | channel(16) | channel(8) | channel(0);
}

inline std::uint32_t SameOrder(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24, na = 255 - a;
  // The alpha channel is scaled by 255 where the colour channels are scaled by alpha.
  s |= 0xff000000u;
  auto channel = [&](int shift) {
    return ((((s >> shift) & 0xffu) * a >> 8) + (((d >> shift) & 0xffu) * na >> 8)) << shift;
  };
  return channel(24) | channel(16) | channel(8) | channel(0);
}

inline std::uint32_t Apply(BlendRule rule, std::uint32_t s, std::uint32_t d) {
  return rule == BlendRule::Converted ? Converted(s, d) : SameOrder(s, d);
}

}  // namespace PixelBlend
}  // namespace floe
