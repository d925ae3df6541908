#include "pickups/PowerupPickup.h"

#include "menus/SoundManager.h"
#include "pickups/PowerupManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "run/InGameEvents.h"

namespace floe {

void PowerupPickup::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player")) ActivatePowerup();
}

void PowerupPickup::ActivatePowerup() {
  if (gameObject().IsDestroying()) return;  // one pickup, one effect
  GameObject* player = GameObject::Find("Player");
  if (auto* manager = player ? player->GetComponent<PowerupManager>() : nullptr) Use(*manager);
  if (SoundManager::instance) SoundManager::instance->PlaySingle(collectClip);
  InGameEvents::PowerupCollected(*this);
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
