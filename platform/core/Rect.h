#pragma once
#include <algorithm>

#include "platform/core/Math.h"

namespace floe {

// An axis-aligned rectangle: its lower corner (smallest x and y) and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const Rect&) const = default;

  static constexpr Rect FromMinMax(Vector2 lo, Vector2 hi) {
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }
  // The overlap of two rectangles; empty (zero size) when they do not meet.
  static Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width),
          y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

}  // namespace floe
