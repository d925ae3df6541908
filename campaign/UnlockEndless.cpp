#include "campaign/UnlockEndless.h"

#include <cmath>

#include "platform/io/Settings.h"
#include "platform/scene/GameObject.h"

namespace floe {

void UnlockEndless::Start() {
  player_ = GameObject::Find("Player");
}

void UnlockEndless::Update() {
  if (done_ || !player_ || !Crossed(*player_, row)) return;
  done_ = true;
  Settings::SetInt("TutorialDone", 1);
}

bool UnlockEndless::Crossed(GameObject& player, int row) {
  return std::round(player.transform.position().y) >= static_cast<float>(row);
}

}  // namespace floe
