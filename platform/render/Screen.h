#pragma once

namespace floe {

// The size of the screen being drawn, in pixels.
class Screen {
 public:
  static int width();
  static int height();
};

}  // namespace floe
