#pragma once
#include <cstdint>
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

 private:
  friend class WorldRenderer;
  // Where the renderer last placed the sprite on screen, and what from: placed again only when
  // the transforms, the size, the camera's view or the screen changed since.
  struct Placement {
    std::uint64_t at = 0;  // Transform::changeCount() when placed; 0: never
    float from[7] = {};    // the size, the camera's centre and scale, the screen
    Vector2 center, size;
    float clockwiseDegrees = 0;
    bool flipX = false, flipY = false, onScreen = false;
  };
  Placement placement_;
};

}  // namespace floe
