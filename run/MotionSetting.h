#pragma once

namespace floe {

// The player's choice of less motion: the stored setting "ReducedMotion" (1: on). With it the
// game plays the same, but its effects neither shake nor tween: turns, squashes, bobs, counts
// and the camera's shake show their end at once. Read when an effect starts, which is seldom.
class MotionSetting {
 public:
  static constexpr const char* kKey = "ReducedMotion";

  static bool Reduced();
  static void SetReduced(bool reduced);
};

}  // namespace floe
