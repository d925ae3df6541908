#include "pickups/Candy.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "run/InGameEvents.h"

namespace floe {

void Candy::OnTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().CompareTag("Player")) Collect();
}

void Candy::Collect() {
  if (gameObject().IsDestroying()) return;
  InGameEvents::ItemCollected(*this);
  GameObject::Destroy(&gameObject());
  if (GameManager::instance) GameManager::instance->AddCandy(value);
}

}  // namespace floe
