#pragma once
#include <memory>

#include "pickups/ConsumableButton.h"
#include "platform/audio/Audio.h"
#include "platform/physics/PhysicsWorld.h"

namespace floe {

// The teleport (ID 2): let go over a fixed block the character has not reached, it moves the
// character there and searches a new path; it is taken from stock only then.
class Teleport : public ConsumableButton {
 public:
  LayerMask layer = 0;  // the fixed blocks
  Ref<GameObject> astar;
  std::shared_ptr<AudioClip> teleportClip;  // played when the character moves
  Teleport() : ConsumableButton(GameManager::teleport) {}

  void Awake() override;
  void OnRelease() override;
  // Adding to a teleport's stock from here does nothing (the shop adds through the store).
  void Add(int /*amount*/) override {}

 private:
  static constexpr int kEffectOrder = 45;  // over the character and its splash
  static void ShowJump(Vector2 from, Vector2 to);
};

}  // namespace floe
