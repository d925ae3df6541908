#include "platform/core/Math.h"

#include <algorithm>

namespace floe {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
  Vector2 delta = target - current;
  float distance = delta.Magnitude();
  if (distance <= maxDelta || distance == 0.0f) return target;
  return current + delta / distance * maxDelta;
}

namespace Mathf {

float Round(float v) {
  return std::nearbyint(v);
}  // default FE_TONEAREST rounds halves to even
int RoundToInt(float v) {
  return static_cast<int>(std::nearbyint(v));
}
float Clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
float Clamp(float v, float lo, float hi) {
  return std::clamp(v, lo, hi);
}

float NormalizeAngle(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  if (a < 0) a += 360.0f;
  if (a >= 360.0f) a -= 360.0f;
  return a;
}

}  // namespace Mathf
}  // namespace floe
