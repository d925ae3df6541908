#include "run/TermometherAnimation.h"

#include <cstdlib>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "run/Temperature.h"

namespace floe {

void TermometherAnimation::Start() {
  if (GameObject* ingame = GameObject::Find("InGame"))
    temperature = ingame->GetComponent<Temperature>();
  lastTemperature = levelTemperature;
  animator = gameObject().GetComponent<Animator>();
  if (animator && temperature)
    animator->SetInteger("Temperature", temperature->GlobalTemperature());
}

void TermometherAnimation::Update() {
  if (!temperature) return;
  levelTemperature = temperature->GlobalTemperature();
  if (std::abs(levelTemperature - lastTemperature) > 5) {
    lastTemperature = levelTemperature;
    if (animator) animator->SetInteger("Temperature", levelTemperature);
  }
}

}  // namespace floe
