#pragma once
#include <cstdint>

namespace floe {

// How SDL's software renderer blends a pixel of a picture with per-pixel alpha over an
// ARGB8888 screen, bit for bit, so that drawing straight into the screen gives the same
// pixels. SDL rounds differently depending on the picture's pixel format; both rules take
// the source already in ARGB order, and are meant for alpha strictly between 0 and 255 (SDL
// leaves the screen alone at 0 and copies the source at 255).
enum class BlendRule {
  // The picture is held in another byte order (ABGR8888, as SVGs are loaded): red with blue
  // in one word and green alone, each difference scaled by alpha / 256.
  Converted,
  // The picture is held as ARGB8888 like the screen (text, some PNGs): each channel of source
  // and screen scaled by alpha / 256 and 255 - alpha / 256 and added.
  SameOrder,
};

namespace PixelBlend {

inline std::uint32_t Converted(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24;
  std::uint32_t s1 = s & 0xff00ffu, d1 = d & 0xff00ffu;
  d1 = (d1 + ((s1 - d1) * a >> 8)) & 0xff00ffu;
  std::uint32_t s2 = s & 0xff00u, d2 = d & 0xff00u;
  d2 = (d2 + ((s2 - d2) * a >> 8)) & 0xff00u;
  std::uint32_t da = a + ((d >> 24) * (a ^ 0xffu) >> 8);
  return d1 | d2 | da << 24;
}

inline std::uint32_t SameOrder(std::uint32_t s, std::uint32_t d) {
  std::uint32_t a = s >> 24, na = 255 - a;
  // The alpha channel is scaled by 255 where the colour channels are scaled by alpha.
  std::uint32_t alpha = (255 * a >> 8) + ((d >> 24) * na >> 8);
  std::uint32_t r = (((s >> 16) & 0xffu) * a >> 8) + (((d >> 16) & 0xffu) * na >> 8);
  std::uint32_t g = (((s >> 8) & 0xffu) * a >> 8) + (((d >> 8) & 0xffu) * na >> 8);
  std::uint32_t b = ((s & 0xffu) * a >> 8) + ((d & 0xffu) * na >> 8);
  return alpha << 24 | r << 16 | g << 8 | b;
}

inline std::uint32_t Apply(BlendRule rule, std::uint32_t s, std::uint32_t d) {
  return rule == BlendRule::Converted ? Converted(s, d) : SameOrder(s, d);
}

}  // namespace PixelBlend
}  // namespace floe
