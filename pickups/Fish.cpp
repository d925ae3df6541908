#include "pickups/Fish.h"

#include <algorithm>

#include "menus/SoundManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Time.h"
#include "progress/GameManager.h"
#include "run/InGameEvents.h"

namespace floe {

void Fish::AddMultiplier() {
  if (doubleFish)
    fishMultiplier = (fishMultiplier / 2 + 1) * 2;
  else
    fishMultiplier += 1;
}

void Fish::DoubleFish() {
  fishMultiplier *= 2;
  doubleFish = true;
}

void Fish::ResetDoubleFish() {
  doubleFish = false;
  fishMultiplier /= 2;
}

void Fish::Awake() {
  id_ = 0;
  rb = gameObject().GetComponent<Rigidbody2D>();
}

// The speed grows in proportion to the game time since the game started: 10 at the touch.
// A touch in the game's very first moment (time 0) flies at the touch speed instead of
// dividing by zero.
float Fish::FlySpeed(float now, float timeStamp) {
  float factor = timeStamp > 0 ? now / timeStamp : 1.0f;
  return std::min(kFlySpeed * factor, kMaxFlySpeed);
}

void Fish::OnTriggerEnter2D(Collider2D& other) {
  if (gameObject().IsDestroying()) return;
  if (other.gameObject().CompareTag("Player")) {
    Collect();
  } else if (other.gameObject().CompareTag("FishMagnet") && !flyToPlayer) {
    timeStamp = Time::time();
    player = GameObject::Find("Player");
    flyToPlayer = static_cast<bool>(player);
  }
}

void Fish::StopFlying() {
  flyToPlayer = false;
  if (rb) rb->SetVelocity({0, 0});
}

void Fish::Update() {
  if (!flyToPlayer) return;
  // The character went (the scene is being left): the fish stays where it is.
  if (!player || !rb) {
    StopFlying();
    return;
  }
  Vector2 towards = player->transform.position().xy() - transform().position().xy();
  float length = towards.Magnitude();
  // On top of the character: no direction to fly in, the contact collects it.
  if (length < 1e-4f) {
    rb->SetVelocity({0, 0});
    return;
  }
  playerDirection = towards / length;
  rb->SetVelocity(playerDirection * FlySpeed(Time::time(), timeStamp));
}

void Fish::Collect() {
  if (gameObject().IsDestroying()) return;  // one collection per fish
  if (SoundManager::instance) SoundManager::instance->PlaySingle(collectClip);
  InGameEvents::ItemCollected(*this);
  GameObject::Destroy(&gameObject());
  if (GameManager::instance) GameManager::instance->AddFish(value * fishMultiplier);
}

}  // namespace floe
