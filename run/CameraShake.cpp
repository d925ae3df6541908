/*
 * Shakes the picture by age alone: Play rewinds the age on the main camera's object, and
 * LateUpdate turns it into a fading draw offset until it runs out.
 */
#include "run/CameraShake.h"

#include <cmath>

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "run/MotionSetting.h"

namespace floe {

void CameraShake::Play() {
  Camera* camera = Camera::main();
  if (!camera || MotionSetting::Reduced()) return;
  auto* shake = camera->gameObject().GetComponent<CameraShake>();
  // Reusing the component makes a second Play restart the shake.
  if (!shake) shake = &camera->gameObject().AddComponent<CameraShake>();
  shake->age_ = 0;
}

void CameraShake::LateUpdate() {
  auto* camera = gameObject().GetComponent<Camera>();
  if (!camera) return;
  if (age_ >= kSeconds) {
    camera->drawShake = {};
    return;
  }
  // Unscaled: the game may stop its clock at the fall, the shake still settles.
  age_ += Time::unscaledDeltaTime();
  float u = std::min(1.0f, age_ / kSeconds);
  // Squared, so halfway through only a quarter of the amplitude is left, 0.045 units.
  float fade = (1 - u) * (1 - u);
  float t = age_ * 2 * Mathf::kPi;
  camera->drawShake = {kAmplitude * fade * std::sin(t * 23) * std::cos(t * 7),
                       kAmplitude * fade * std::sin(t * 17 + 1.3f)};
}

}  // namespace floe
