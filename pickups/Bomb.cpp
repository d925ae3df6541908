/*
 * Plays a bomb's explosion on release and destroys the obstacle under its marker. MarkerCreated
 * has to run first for the animation, since it fetches the animator that OnRelease triggers. The
 * explosion plays even when no target is found.
 */
#include "pickups/Bomb.h"

#include "board/IDestructable.h"
#include "board/IceBlock.h"
#include "platform/animation/Animator.h"
#include "platform/log/Debug.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace floe {

void Bomb::LogClick() {
  Debug::Log("ClickedButton");
}

void Bomb::LogUse() {
  Debug::Log("Used bomb");
}

void Bomb::MarkerCreated(GameObject& made) {
  animator = made.GetComponentInChildren<Animator>(true);
  if (animator) animator->SetBool("Explode", false);
}

IDestructable* Bomb::TargetAt(Vector2 p, LayerMask mask) {
  // The first hit that has both the tag and the interface wins; later overlaps are ignored.
  for (Collider2D* hit : Physics2D::OverlapPointAll(p, mask)) {
    GameObject& judged = hit->bodyOwnerOrSelf();
    if (!judged.CompareTag("Obstacle")) continue;
    if (auto* target = judged.GetComponent<IDestructable>()) return target;
  }
  return nullptr;
}

void Bomb::OnRelease() {
  // Without a marker there is no position to test, so only the flag is cleared.
  if (!marker) {
    usedConsumable = false;
    return;
  }
  if (animator) animator->SetBool("Explode", true);
  usedConsumable = false;
  Vector2 p = IceBlock::Round(marker->transform.position().xy());
  Debug::Log("(" + std::to_string(static_cast<int>(p.x)) + ", " +
             std::to_string(static_cast<int>(p.y)) + ")");
  // The target is found before the stock is touched: nothing to destroy, nothing spent.
  if (IDestructable* target = TargetAt(p, layer); target && Count() > 0) {
    Use();
    target->DestroySelf();
  }
  // Clearing this makes another release return early until a new marker is set.
  marker = nullptr;  // the explosion takes the marker away
}

}  // namespace floe
