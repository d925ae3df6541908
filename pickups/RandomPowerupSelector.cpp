#include "pickups/RandomPowerupSelector.h"

#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "platform/scene/GameObject.h"

namespace floe {

void RandomPowerupSelector::Start() {
  // With nothing to draw from, the place goes empty rather than reading past the list.
  if (!powerupTemplates.empty()) {
    int index = Random::Range(0, static_cast<int>(powerupTemplates.size()));
    const ObjectTemplate& chosen = powerupTemplates[static_cast<std::size_t>(index)];
    if (GameObject* made = Instantiate(chosen, transform().position()))
      made->SetParent(gameObject().parent());
  } else {
    Debug::LogWarning("RandomPowerupSelector without powerups");
  }
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
