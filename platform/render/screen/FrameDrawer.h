#pragma once

namespace floe {

class Renderer;

// Draws the running engine's frame: the camera's background, the sprites through the main
// camera, then the canvases over them.
class FrameDrawer {
 public:
  static void Draw(Renderer& renderer);
};

}  // namespace floe
