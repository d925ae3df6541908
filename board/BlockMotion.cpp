#include "board/BlockMotion.h"

#include <algorithm>
#include <cmath>

#include "board/BlockLook.h"
#include "board/IceBlock.h"
#include "board/Layers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "run/EffectPulse.h"
#include "run/MotionSetting.h"

namespace floe {

namespace {
// Quick at first and gentle at the end, so a turn answers the tap at once.
float EaseOut(float u) {
  float v = 1 - u;
  return 1 - v * v * v;
}

Vector2 Turned(Vector2 v, float degrees) {
  float radians = degrees * Mathf::kPi / 180.0f;
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// A wave that dies away over its time: `cycles` swings, from full to nothing.
float DyingWave(float u, float cycles) {
  return std::sin(2 * Mathf::kPi * cycles * u) * (1 - u);
}
}  // namespace

void BlockMotion::Start() {
  if (auto* block = gameObject().GetComponent<IceBlock>()) seen_ = Look(*block);
}

BlockMotion::Seen BlockMotion::Look(const IceBlock& block) const {
  return {transform().rotation(), transform().position().xy(), block.isBeingHeld,
          block.HasSnapped(), block.turnsRefused};
}

bool BlockMotion::Playing() const {
  return turnAge_ < kTurnSeconds || shakeAge_ < kShakeSeconds || settleAge_ < kSettleSeconds ||
         bobAge_ < kBobSeconds;
}

void BlockMotion::LateUpdate() {
  auto* block = gameObject().GetComponent<IceBlock>();
  if (!block) return;
  // A snapped block changes no more once it has settled.
  if (seen_.snapped && !Playing() && pose_.IsIdentity()) return;
  float dt = Time::deltaTime();
  turnAge_ += dt;
  shakeAge_ += dt;
  settleAge_ += dt;
  bobAge_ += dt;
  Seen now = Look(*block);
  Notice(now);
  seen_ = now;
  DrawPose pose = Playing() ? WorkOutPose() : DrawPose{};
  if (pose.IsIdentity() && pose_.IsIdentity()) return;
  Apply(pose);
}

// What changed since the last frame starts its effect; under reduced motion none starts.
void BlockMotion::Notice(const Seen& now) {
  bool turned = now.angle != seen_.angle;
  bool refused = now.refused != seen_.refused;
  bool snapped = now.snapped && !seen_.snapped;
  bool letGo = seen_.held && !now.held && !now.snapped;
  if (!(turned || refused || snapped || letGo) || MotionSetting::Reduced()) return;
  if (turned) {
    turnDegrees_ = Mathf::NormalizeAngle(now.angle - seen_.angle);
    turnAge_ = 0;
  }
  if (refused) shakeAge_ = 0;
  if (snapped) {
    settleAge_ = 0;
    slideFrom_ = seen_.position - now.position;
    float far = std::hypot(slideFrom_.x, slideFrom_.y);
    if (far > 0.5f) slideFrom_ = slideFrom_ * (0.5f / far);  // a slide, never a jump across
    bobAge_ = kBobSeconds;
    Ripple();
  }
  if (letGo) bobAge_ = 0;
}

// A ring runs out on the water from under each cell of a block that has just snapped.
void BlockMotion::Ripple() const {
  EffectPulse::Look ring{"ripple.svg", {1.1f, 1.1f}, SortingOrder::kShadow, 0.5f, 1.9f, 0.8f, 0};
  for (GameObject* cell : gameObject().children())
    EffectPulse::Play(ring, cell->transform.position().xy());
}

Vector2 BlockMotion::Centre() const {
  Vector2 sum;
  const auto& cells = gameObject().children();
  for (GameObject* cell : cells) sum = sum + cell->transform.position().xy();
  return cells.empty() ? transform().position().xy()
                       : sum * (1.0f / static_cast<float>(cells.size()));
}

// One pose about the block's centre: the turn's sweep (about the block's own turning point,
// folded into the pose's shift), the shake, the snap's slide and squash, the bob.
DrawPose BlockMotion::WorkOutPose() const {
  DrawPose pose;
  Vector2 centre = Centre();
  pose.pivot = centre;
  float turn = 0;
  if (turnAge_ < kTurnSeconds) turn = -turnDegrees_ * (1 - EaseOut(turnAge_ / kTurnSeconds));
  float shake = 0;
  Vector2 shift;
  if (shakeAge_ < kShakeSeconds) {
    float u = shakeAge_ / kShakeSeconds;
    shake = kShakeDegrees * DyingWave(u, 3);
    shift.x = kShakeShift * DyingWave(u, 4);
  }
  pose.degrees = turn + shake;
  Vector2 arm = transform().position().xy() - centre;
  shift = shift + arm - Turned(arm, turn);
  if (settleAge_ < kSettleSeconds) {
    float u = settleAge_ / kSettleSeconds;
    float squash = kSquash * std::sin(Mathf::kPi * u) * (1 - u);
    pose.scale = {1 + squash, 1 - squash};
    float slide = std::min(1.0f, settleAge_ / kSlideSeconds);
    shift = shift + slideFrom_ * (1 - EaseOut(slide));
  }
  if (bobAge_ < kBobSeconds) shift.y += kBobHeight * DyingWave(bobAge_ / kBobSeconds, 2);
  pose.offset = shift;
  return pose;
}

void BlockMotion::Apply(const DrawPose& pose) {
  pose_ = pose;
  auto* look = gameObject().GetComponent<BlockLook>();
  if (!look) return;
  for (auto& cell : look->cells)
    if (cell) cell->drawPose = pose;
  for (auto& shadow : look->shadows)
    if (shadow) shadow->drawPose = pose;
}

}  // namespace floe
