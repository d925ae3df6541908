#include "platform/ui/UIText.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace floe {
namespace {
constexpr int kSmallestPixelSize = 6;
}

int UIText::PixelSize(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const {
  int size = std::max(1, static_cast<int>(std::lround(fontSize * pixelsPerUnit)));
  if (!shrinkToFit || size <= kSmallestPixelSize) return size;
  Vector2 measured = renderer.text().Measure(Shown(), size, bold);
  if (measured.x <= 0) return size;
  float ratio = std::min(screen.width / measured.x, screen.height / measured.y);
  if (ratio >= 1) return size;
  return std::max(kSmallestPixelSize, static_cast<int>(std::floor(size * ratio)));
}

Rect UIText::DrawnRect(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const {
  if (Shown().empty()) return {};
  // The block as rendered: the wrapped renderer's line boxes decide where the glyphs land.
  const TextRenderer::Rendered* r =
      renderer.text().Render(Shown(), PixelSize(renderer, screen, pixelsPerUnit), bold, alignment);
  if (!r) return {};
  return Place(static_cast<float>(r->width), static_cast<float>(r->height), screen);
}

Rect UIText::InkRect(Renderer& renderer, const Rect& screen, float pixelsPerUnit) const {
  Rect drawn = DrawnRect(renderer, screen, pixelsPerUnit);
  if (drawn.empty()) return {};
  Rect ink =
      renderer.text().InkBox(Shown(), PixelSize(renderer, screen, pixelsPerUnit), bold, alignment);
  if (ink.empty()) return {};
  return {drawn.x + ink.x, drawn.y + ink.y, ink.width, ink.height};
}

Rect UIText::Place(float w, float h, const Rect& screen) const {
  float x = alignment == TextAlign::Left    ? screen.x
            : alignment == TextAlign::Right ? screen.x + screen.width - w
                                            : screen.x + (screen.width - w) / 2;
  float y = verticalAlignment == VerticalAlign::Top      ? screen.y
            : verticalAlignment == VerticalAlign::Bottom ? screen.y + screen.height - h
                                                         : screen.y + (screen.height - h) / 2;
  return {std::round(x), std::round(y), w, h};
}

void UIText::Render(Renderer& renderer, const Rect& screen, float pixelsPerUnit, Color tint) {
  if (Shown().empty()) return;
  Color c = Multiply(color, tint);
  if (c.a <= 0) return;
  int size = PixelSize(renderer, screen, pixelsPerUnit);
  const TextRenderer::Rendered* r = renderer.text().Render(Shown(), size, bold, alignment);
  if (!r) return;
  Rect at = Place(static_cast<float>(r->width), static_cast<float>(r->height), screen);
  if (shadowColor.a > 0) {
    Color shadow = Multiply(shadowColor, {1, 1, 1, c.a});
    renderer.DrawTexture(r->texture,
                         {at.x + shadowOffset.x * pixelsPerUnit,
                          at.y - shadowOffset.y * pixelsPerUnit, at.width, at.height},
                         shadow);
  }
  renderer.DrawTexture(r->texture, at, c);
}

}  // namespace floe
