#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/PixelBlend.h"

struct SDL_Surface;

namespace floe {

// A picture ready to be put on an ARGB8888 screen without SDL: its pixels in ARGB order and,
// for each row, its runs of opaque pixels (copied) and of translucent ones (blended by the
// rule SDL would use); fully transparent pixels are in no run and cost nothing.
class SpanImage {
 public:
  enum class Kind : std::uint8_t { Opaque, Translucent };
  struct Run {
    int start = 0, length = 0;
    Kind kind = Kind::Opaque;
  };

  // The picture in `surface` (any 32-bit format with alpha), blended as `rule` says.
  static std::shared_ptr<const SpanImage> FromSurface(SDL_Surface* surface, BlendRule rule);

  int width() const { return width_; }
  int height() const { return height_; }
  BlendRule rule() const { return rule_; }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }
  const Run* runsBegin(int y) const { return runs_.data() + rowRuns_[static_cast<std::size_t>(y)]; }
  const Run* runsEnd(int y) const {
    return runs_.data() + rowRuns_[static_cast<std::size_t>(y) + 1];
  }
  // Whether columns [x0, x1) of row y are all opaque.
  bool Covers(int y, int x0, int x1) const;

 private:
  int width_ = 0, height_ = 0;
  BlendRule rule_ = BlendRule::Converted;
  std::vector<std::uint32_t> pixels_;
  std::vector<Run> runs_;
  std::vector<std::size_t> rowRuns_;  // row y's runs are [rowRuns_[y], rowRuns_[y + 1])
};

}  // namespace floe
