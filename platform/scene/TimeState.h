#pragma once
#include <cstdint>

namespace floe {

// The frame clock. deltaTime = unscaledDeltaTime x timeScale; game time advances by deltaTime.
// A time scale of 0 stops physics, delayed calls, timed routines and scaled frame time.
struct TimeState {
  float unscaledDeltaTime = 0;
  float deltaTime = 0;
  double time = 0;
  double unscaledTime = 0;
  float timeScale = 1;
  std::int64_t frameCount = 0;
};

}  // namespace floe
