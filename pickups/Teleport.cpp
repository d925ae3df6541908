#include "pickups/Teleport.h"

#include "board/IceBlock.h"
#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace floe {

void Teleport::Awake() {
  astar = GameObject::Find("A*");
}

void Teleport::OnRelease() {
  if (!marker) {
    usedConsumable = false;
    return;
  }
  usedConsumable = false;
  Vector2 p = IceBlock::Round(marker->transform.position().xy());
  Collider2D* hit = Physics2D::OverlapPoint(p, layer);
  GameObject* player = GameObject::Find("Player");
  if (hit && hit->bodyOwnerOrSelf().CompareTag("FixedBlock") && player && Count() > 0) {
    Vector3 at = player->transform.position();
    player->transform.SetPosition({p.x, p.y, at.z});
    if (!astar) astar = GameObject::Find("A*");
    if (astar) {
      astar->SendMessage("UpdateGrid");
      astar->SendMessage("BreadthFirstSearch");
    }
    if (SoundManager::instance) SoundManager::instance->PlaySingle(teleportClip);
    Use();
  }
  GameObject::Destroy(marker.get());
  marker = nullptr;
}

}  // namespace floe
