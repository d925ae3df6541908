#pragma once

namespace floe {

class Renderer;

// Draws every root canvas over the world, lowest sortingOrder first: each active enabled
// graphic in tree order, in its laid-out rectangle, clipped by the scroll views around it.
class UIRenderer {
 public:
  static void Draw(Renderer& renderer);
  // Lays every canvas out as Draw does, without drawing: the number of graphics it would draw.
  static int Layout();
};

}  // namespace floe
