#pragma once
#include "platform/input/InputState.h"

namespace floe {

// The game's view of the current frame's input.
class Input {
 public:
  static int touchCount();
  static Touch GetTouch(int index);
  // Every touch, also those a UI control took: for controls that drag something from a button
  // onto the board.
  static int rawTouchCount();
  static Touch GetRawTouch(int index);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButton(int button);
  static Vector2 mousePosition();
};

}  // namespace floe
