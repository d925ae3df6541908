#pragma once

#include "platform/core/Math.h"

namespace floe {

class Renderer;

// Draws the running engine's frame: the camera's background, the sprites through the main
// camera, then the canvases over them.
class FrameDrawer {
 public:
  struct Laid {
    int sprites = 0;   // on screen
    int graphics = 0;  // of the canvases
  };
  static void Draw(Renderer& renderer);
  // The same frame on a screen of `screen` pixels, laid out but not drawn: the camera's view,
  // where every sprite lands and the canvases' layout, as a frame that is drawn computes them.
  static Laid Layout(Vector2 screen);
};

}  // namespace floe
