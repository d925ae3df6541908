#pragma once
#include "platform/scene/TimeState.h"

namespace floe {

class Time {
 public:
  static constexpr float fixedDeltaTime = 0.02f;
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static double timeAsDouble();
  static double unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static std::int64_t frameCount();
};

}  // namespace floe
