#include "pickups/Teleport.h"

#include "board/IceBlock.h"
#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "run/EffectPulse.h"

namespace floe {

// The penguin winds out of sight where it was and sparkles in where it lands (pictures only).
void Teleport::ShowJump(Vector2 from, Vector2 to) {
  EffectPulse::Play({"teleport_swirl.svg", {1.4f, 1.4f}, kEffectOrder, 0.4f, 0.2f, 1, 300}, from);
  EffectPulse::Play({"sparkle.svg", {0.6f, 0.6f}, kEffectOrder, 0.45f, 2.6f, 1, -90}, to);
  EffectPulse::Play({"ripple.svg", {0.9f, 0.9f}, kEffectOrder - 1, 0.5f, 2.0f, 0.8f, 0}, to);
}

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
    ShowJump(at.xy(), p);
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
