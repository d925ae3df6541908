#pragma once
#include <cstdint>
#include <optional>

#include "platform/render/PixelBlend.h"

namespace floe {

// Which BlendRule SDL's software renderer follows for a picture of one pixel format, found
// once per format by letting SDL blend a strip of every alpha over an ARGB8888 screen and
// comparing. Nothing when neither rule gives SDL's pixels (another SDL may choose another
// blitter on another processor): such pictures are then left to SDL.
class BlendProbe {
 public:
  static std::optional<BlendRule> RuleFor(std::uint32_t sdlPixelFormat);
  // The probe itself, uncached.
  static std::optional<BlendRule> Measure(std::uint32_t sdlPixelFormat);
};

}  // namespace floe
