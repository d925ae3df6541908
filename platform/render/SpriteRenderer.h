#pragma once
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace floe {

// Draws a picture at its object's transform, in world units. The component's enabled flag is
// its visibility. Higher sorting orders draw on top; equal orders draw in creation order.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::string spriteName, Vector2 worldSize = {1, 1}, int order = 0)
      : sprite(std::move(spriteName)), size(worldSize), sortingOrder(order) {}

  std::string sprite;  // file under assets/sprites, e.g. "ice_0.svg"
  Vector2 size{1, 1};  // drawn size in world units, before the transform's scale
  int sortingOrder = 0;
  Color color;  // multiplies the picture's colours and alpha
};

}  // namespace floe
