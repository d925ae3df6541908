#include "platform/render/SpriteBounds.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"

namespace floe {

SpriteBounds SpriteBounds::Of(const SpriteRenderer& sprite) {
  const Transform& t = sprite.transform();
  Vector2 scale = t.lossyScale();
  float w = std::abs(sprite.size.x * scale.x);
  float h = std::abs(sprite.size.y * scale.y);
  float radians = t.rotation() * 3.14159265f / 180.0f;
  float c = std::abs(std::cos(radians)), s = std::abs(std::sin(radians));
  float halfX = (w * c + h * s) / 2, halfY = (w * s + h * c) / 2;
  Vector2 at = t.position().xy();
  return {{at.x - halfX, at.y - halfY}, {at.x + halfX, at.y + halfY}};
}

SpriteBounds SpriteBounds::Union(const SpriteBounds& other) const {
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

}  // namespace floe
