#pragma once
#include "pickups/ConsumableButton.h"
#include "platform/physics/PhysicsWorld.h"

namespace floe {

class Animator;
class IDestructable;

// The bomb (ID 1): let go over an obstacle or a water spout, it destroys it and is taken from
// stock; anywhere else it explodes harmlessly. The marker's animation plays the explosion and
// removes the marker.
class Bomb : public ConsumableButton {
 public:
  LayerMask layer = 0;     // obstacles and the cells under them
  Ref<Animator> animator;  // the marker's
  Bomb() : ConsumableButton(GameManager::bomb) {}

  void OnRelease() override;
  // What a bomb at `p` would destroy: the first collider there on `mask` whose object is
  // tagged "Obstacle" and can be destroyed, or null. A cell tagged "Obstacle" under a rock is
  // passed over for the rock itself, so a bomb is never spent on ice.
  static IDestructable* TargetAt(Vector2 p, LayerMask mask);

 protected:
  void MarkerCreated(GameObject& made) override;
  void LogUse() override;
  void LogClick() override;
};

}  // namespace floe
