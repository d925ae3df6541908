#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace floe {
namespace {
constexpr float kDegToRad = Mathf::kPi / 180.0f;

Vector2 RotateVector(Vector2 v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Transform* Transform::parent() const {
  GameObject* p = owner_.parent();
  return p ? &p->transform : nullptr;
}

void Transform::Changed() {
  changedAt_ = ++changeCount_;
  if (movedIn_ != movedEpoch_) {
    movedIn_ = movedEpoch_;
    moved_.push_back(this);
  }
  StampChain(changedAt_);
}

void Transform::StampChain(std::uint64_t at) {
  chainChangedAt_ = at;
  for (GameObject* child : owner_.children()) child->transform.StampChain(at);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  Vector2 rotated = RotateVector(scaled, localRotation_);
  Vector3 inParent{localPosition_.x + rotated.x, localPosition_.y + rotated.y,
                   localPosition_.z + local.z};
  Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  Vector2 offset{inParent.x - localPosition_.x, inParent.y - localPosition_.y};
  Vector2 unrotated = RotateVector(offset, -localRotation_);
  float sx = localScale_.x == 0 ? 0 : unrotated.x / localScale_.x;
  float sy = localScale_.y == 0 ? 0 : unrotated.y / localScale_.y;
  return {sx, sy, inParent.z - localPosition_.z};
}

const Transform::WorldPose& Transform::World() const {
  if (world_.at != 0 && chainChangedAt() <= world_.at) return world_;
  Transform* p = parent();
  world_.position = p ? p->TransformPoint(localPosition_) : localPosition_;
  world_.rotation = (p ? p->rotation() : 0.0f) + localRotation_;
  Vector2 ps = p ? p->lossyScale() : Vector2{1, 1};
  world_.scale = {ps.x * localScale_.x, ps.y * localScale_.y};
  world_.at = changeCount_;
  return world_;
}

Vector3 Transform::position() const {
  if (!owner_.parent()) return localPosition_;
  return World().position;
}

void Transform::SetPosition(Vector3 world) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

float Transform::rotation() const {
  if (!owner_.parent()) return 0.0f + localRotation_;
  return World().rotation;
}

void Transform::SetRotation(float worldDegrees) {
  Transform* p = parent();
  SetLocalRotation(worldDegrees - (p ? p->rotation() : 0.0f));
}

Vector2 Transform::lossyScale() const {
  if (!owner_.parent()) return {1 * localScale_.x, 1 * localScale_.y};
  return World().scale;
}

Vector2 Transform::up() const {
  return RotateVector({0, 1}, rotation());
}

void Transform::SetUp(Vector2 dir) {
  if (dir.x == 0 && dir.y == 0) return;
  SetRotation(std::atan2(-dir.x, dir.y) / kDegToRad);
}

}  // namespace floe
