#include "character/CharacterController.h"

#include <cmath>

#include "character/WalkAnimation.h"
#include "menus/SoundManager.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Time.h"
#include "run/InGameEvents.h"

namespace floe {

CharacterController::CharacterController() {
  RegisterMessage("RemoveSpeedDebuff", &CharacterController::RemoveSpeedDebuff);
}

void CharacterController::Start() {
  // The run screen's display (updateDisplay), the fish resets of the pickups and the advert
  // subscriptions join here with the run screen, the pickups and the respawn offer.
  spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
  animator = gameObject().GetComponent<WalkAnimation>();
  if (animator) animator->SetEnabled(false);
  pathfinding = GameObject::Find("A*");
}

void CharacterController::OnDestroy() {
  // The advert handlers subscribed in Start are unsubscribed here once they exist.
}

void CharacterController::Update() {
  Walk();
  GroundCheck();
}

void CharacterController::Walk() {
  Vector2 position = transform().position().xy();
  if (fishMagnet) fishMagnet->transform.SetPosition({position.x, position.y, 0});
  if (waypoints.empty()) {
    if (animator) animator->SetEnabled(false);
    return;
  }
  if (Vector2::Distance(position, waypoints.front()) <= minDistance)
    waypoints.erase(waypoints.begin());
  if (waypoints.empty()) return;
  if (animator) animator->SetEnabled(true);
  Vector2 target = waypoints.front();
  transform().SetUp(target - position);
  velocity =
      Vector2::MoveTowards(position, target, movementSpeed * speedDebuff * Time::deltaTime());
  transform().SetPosition({velocity.x, velocity.y, 0});
  PlayFootstep();
}

// Footsteps repeat while walking but never cut another effect off.
void CharacterController::PlayFootstep() {
  SoundManager* sound = SoundManager::instance;
  if (sound && sound->efxSource && !sound->efxSource->isPlaying())
    sound->PlaySingle(walkingSoundClip);
}

void CharacterController::SetPath(const std::vector<Node*>& path) {
  if (isPlayerInvincible) return;
  waypoints.clear();
  for (const Node* node : path) waypoints.push_back(node->worldPosition);
}

void CharacterController::ApplySpeedDebuff(float value, float time) {
  speedDebuff = value;
  Invoke("RemoveSpeedDebuff", time);
}

void CharacterController::RemoveSpeedDebuff() {
  speedDebuff = 1;
}

float CharacterController::ReMap(float s, float a1, float a2, float b1, float b2) {
  return (s - a1) * (b2 - b1) / (a2 - a1) + b1;
}

void CharacterController::Die() {
  SetDistance(static_cast<int>(std::trunc(transform().position().y)));
  InGameEvents::GameOver(*this);
}

}  // namespace floe
