#pragma once
#include <vector>

namespace floe {

class Renderer;
class SpriteRenderer;

// Draws every visible SpriteRenderer through the main camera, with its object's position,
// rotation and scale: lower sorting orders first, equal orders in creation order.
class WorldRenderer {
 public:
  static void Draw(Renderer& renderer);
  // The sprites to draw, bottom first.
  static std::vector<SpriteRenderer*> VisibleInDrawOrder();
};

}  // namespace floe
