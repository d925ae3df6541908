/*
 * Links the component to the physics world, and answers velocity and position from the Box2D body
 * while there is one, otherwise from the stored velocity and the transform.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

void Rigidbody2D::OnAdded() {
  PhysicsWorld::Current().Add(*this);
}

Rigidbody2D::~Rigidbody2D() {
  // Find rather than Current, which would create a world just to leave it.
  if (auto* world = PhysicsWorld::Find()) world->Remove(*this);
}

Vector2 Rigidbody2D::velocity() const {
  if (!body_) return storedVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  storedVelocity_ = v;
  if (body_) body_->SetLinearVelocity(b2Vec2(v.x, v.y));
  if (pendingMove_) velocityBeforeMove_ = v;
}

Vector2 Rigidbody2D::position() const {
  if (!body_) return transform().position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

}  // namespace floe
