#include "platform/ui/UIImage.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Renderer.h"

namespace floe {
namespace {
float StartAngle(UIImage::Origin360 origin) {
  switch (origin) {
    case UIImage::Origin360::Bottom:
      return 270;
    case UIImage::Origin360::Right:
      return 0;
    case UIImage::Origin360::Top:
      return 90;
    case UIImage::Origin360::Left:
      return 180;
  }
  return 90;
}

// Where a ray from the centre of the unit square at `degrees` (counter-clockwise from +x)
// leaves the square.
Vector2 EdgePoint(float degrees) {
  float rad = degrees * Mathf::kPi / 180.0f;
  float dx = std::cos(rad), dy = std::sin(rad);
  float t = 0.5f / std::max(std::abs(dx), std::abs(dy));
  return {0.5f + dx * t, 0.5f + dy * t};
}
}  // namespace

std::vector<Vector2> UIImage::RadialFillPolygon(float fill, Origin360 origin, bool clockwise) {
  fill = Mathf::Clamp01(fill);
  if (fill <= 0) return {};
  float start = StartAngle(origin);
  float sweep = fill * 360.0f;
  float direction = clockwise ? -1.0f : 1.0f;
  std::vector<Vector2> fan{{0.5f, 0.5f}, EdgePoint(start)};
  // The corners lie at 45 + 90k degrees; each one the sweep passes is a vertex of the fan.
  std::vector<float> corners;
  for (float corner : {45.0f, 135.0f, 225.0f, 315.0f}) {
    float offset = Mathf::NormalizeAngle(direction * (corner - start));
    if (offset > 0 && offset < sweep) corners.push_back(offset);
  }
  std::sort(corners.begin(), corners.end());
  for (float offset : corners) fan.push_back(EdgePoint(start + direction * offset));
  fan.push_back(EdgePoint(start + direction * sweep));
  return fan;
}

Rect UIImage::FittedRect(Renderer& renderer, const Rect& screen) const {
  if (!preserveAspect || sprite.empty()) return screen;
  Vector2 own = renderer.textures().IntrinsicSize(sprite);
  if (own.x <= 0 || own.y <= 0) return screen;
  float scale = std::min(screen.width / own.x, screen.height / own.y);
  Vector2 size = own * scale;
  return {screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2, size.x,
          size.y};
}

void UIImage::Render(Renderer& renderer, const Rect& screen, float, Color tint) {
  Color c = Multiply(color, tint);
  Rect r = FittedRect(renderer, screen);
  float fill = Mathf::Clamp01(fillAmount);
  switch (fillMethod) {
    case FillMethod::None:
      break;
    case FillMethod::Horizontal: {
      Rect part{r.x, r.y, r.width * fill, r.height};
      if (sprite.empty())
        renderer.FillRect(part, c);
      else
        renderer.DrawImage(sprite, part, c, {0, 0, fill, 1});
      return;
    }
    case FillMethod::Vertical: {
      Rect part{r.x, r.y + r.height * (1 - fill), r.width, r.height * fill};
      if (sprite.empty())
        renderer.FillRect(part, c);
      else
        renderer.DrawImage(sprite, part, c, {0, 1 - fill, 1, fill});
      return;
    }
    case FillMethod::Radial360:
      if (fill < 1) {
        renderer.DrawFan(sprite, r, RadialFillPolygon(fill, fillOrigin, fillClockwise), c);
        return;
      }
      break;
  }
  if (sprite.empty())
    renderer.FillRect(r, c);
  else
    renderer.DrawImage(sprite, r, c);
}

}  // namespace floe
