#pragma once
#include "platform/scene/Component.h"

namespace floe {

// A short shake of the main camera's picture (a fall into the water): the world is drawn a
// little off its place, swinging and dying away; the camera itself does not move, so what it
// sees, touches and the run's rules are untouched. The swing is a sum of waves, not the random
// generator, which the game's rules draw from. None under reduced motion.
class CameraShake : public Component {
 public:
  static constexpr float kSeconds = 0.35f;
  static constexpr float kAmplitude = 0.18f;  // world units at the start

  // Starts (or restarts) a shake on the main camera.
  static void Play();
  void LateUpdate() override;

 private:
  float age_ = kSeconds;
};

}  // namespace floe
