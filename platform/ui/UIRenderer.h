#pragma once

namespace floe {

class Renderer;

// Draws every root canvas over the world, lowest sortingOrder first: each active enabled
// graphic in tree order, in its laid-out rectangle, clipped by the scroll views around it.
class UIRenderer {
 public:
  static void Draw(Renderer& renderer);
};

}  // namespace floe
