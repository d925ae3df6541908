#include "platform/scene/Time.h"

#include "platform/scene/Engine.h"

namespace floe {
static TimeState& State() {
  return Engine::Current().time();
}

float Time::deltaTime() {
  return State().deltaTime;
}

float Time::unscaledDeltaTime() {
  return State().unscaledDeltaTime;
}

float Time::time() {
  return static_cast<float>(State().time);
}

double Time::timeAsDouble() {
  return State().time;
}

double Time::unscaledTime() {
  return State().unscaledTime;
}

float Time::timeScale() {
  return State().timeScale;
}

void Time::SetTimeScale(float scale) {
  State().timeScale = scale < 0 ? 0 : scale;
}

std::int64_t Time::frameCount() {
  return State().frameCount;
}

}  // namespace floe
