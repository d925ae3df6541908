#include "character/CharacterMotion.h"

#include <cmath>

#include "board/IceBlock.h"
#include "board/Layers.h"
#include "character/CharacterController.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "run/CameraShake.h"
#include "run/EffectPulse.h"
#include "run/InGame.h"
#include "run/MotionSetting.h"

namespace floe {

void CharacterMotion::LateUpdate() {
  NoticeFall();
  NoticeFloe();
  Pose();
}

// A fall: the run's flag drops while the character goes under (it is then invincible until the
// offer or the end); the end of a run for want of blocks drops it too, but is no fall.
void CharacterMotion::NoticeFall() {
  bool alive = InGame::playerAlive;
  auto* character = gameObject().GetComponent<CharacterController>();
  if (wasAlive_ && !alive && character && character->isPlayerInvincible) CameraShake::Play();
  wasAlive_ = alive;
}

// Asks what lies under the character only when it enters another cell.
void CharacterMotion::NoticeFloe() {
  Vector2 at = transform().position().xy();
  Vector2 cell = IceBlock::Round(at);
  if (placed_ && cell.x == cell_.x && cell.y == cell_.y) return;
  bool first = !placed_;
  placed_ = true;
  cell_ = cell;
  Collider2D* ground = Physics2D::OverlapPoint(at, LayerBit(Layers::kIce));
  if (!ground) return;
  GameObject* under = &ground->gameObject();
  GameObject* block = under->parent();
  if (!block || !block->GetComponent<IceBlock>()) return;  // the board's own ice, no floe
  if (block == floe_) return;
  floe_ = block;
  if (!first && InGame::playerAlive) Land({at.x, at.y - 0.45f});
}

void CharacterMotion::Land(Vector2 feet) {
  if (MotionSetting::Reduced()) return;
  landAge_ = 0;
  EffectPulse::Play({"ripple.svg", {0.8f, 0.8f}, SortingOrder::kIce + 1, 0.45f, 1.9f, 0.7f, 0},
                    {feet.x, feet.y + 0.3f});
}

void CharacterMotion::Pose() {
  auto* sprite = gameObject().GetComponent<SpriteRenderer>();
  if (!sprite || landAge_ >= kLandSeconds) return;
  landAge_ += Time::deltaTime();
  float u = std::min(1.0f, landAge_ / kLandSeconds);
  float squash = kLandSquash * std::sin(Mathf::kPi * u) * (1 - u);
  Vector3 at = transform().position();
  sprite->drawPose.pivot = {at.x, at.y - sprite->size.y / 2};  // on its feet
  sprite->drawPose.scale = u >= 1 ? Vector2{1, 1} : Vector2{1 + squash, 1 - squash};
}

}  // namespace floe
