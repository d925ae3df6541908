#pragma once
#include <cstdint>
#include <memory>

#include "pickups/ICollectible.h"
#include "platform/audio/Audio.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace floe {

class Rigidbody2D;

// A fish lying on the board (ID 0): the character collects it by walking into it, and the fish
// magnet's catch area sends it flying to the character. Collecting adds `value` times the run's
// multiplier to the player's fish.
//
// The class also owns that multiplier, shared by every fish: it rises by one at each new
// distance band and is held doubled while a fish doubler is on. Every run resets it at start.
class Fish : public Component, public ICollectible {
 public:
  static inline int32_t fishMultiplier = 1;
  static inline bool doubleFish = false;
  // Flying speed at the moment the magnet touches the fish, in units a second.
  static constexpr float kFlySpeed = 10;
  // The most a flying fish moves in one second: at 0.02 s a physics step it never passes more
  // than half a unit, less than the character's reach plus its own, so it cannot jump over the
  // character and circle it for ever.
  static constexpr float kMaxFlySpeed = 25;

  int32_t value = 1;
  std::shared_ptr<AudioClip> collectClip;
  Ref<Rigidbody2D> rb;
  Ref<GameObject> player;
  Vector2 playerDirection;
  float timeStamp = 0;
  bool flyToPlayer = false;

  int ID() const override { return id_; }
  void SetID(int id) { id_ = id; }
  void Collect() override;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  // One step up; while doubled, the undoubled value rises by one and stays doubled.
  static void AddMultiplier();
  static void DoubleFish();
  static void ResetDoubleFish();
  static void ResetMultiplier() { fishMultiplier = 1; }
  // The speed of a fish that started flying at `timeStamp`, at game time `now`.
  static float FlySpeed(float now, float timeStamp);

 private:
  void StopFlying();
  int id_ = 0;
};

}  // namespace floe
