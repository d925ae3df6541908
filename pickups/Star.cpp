#include "pickups/Star.h"

#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "run/InGameEvents.h"

namespace floe {

void Star::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player")) Collect();
}

void Star::Collect() {
  if (gameObject().IsDestroying()) return;
  if (SoundManager::instance) SoundManager::instance->PlaySingle(collectSound);
  InGameEvents::ItemCollected(*this);
  GameObject::Destroy(&gameObject());
}

}  // namespace floe
