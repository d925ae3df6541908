/*
 * Ties colliders to the physics world: one joins when added and leaves on destruction, while
 * PhysicsWorld makes its fixture during a sync from the outline that Shape returns.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {

bool Collider2D::Built::operator==(const Built& o) const {
  // Recomputed poses differ by rounding, so a tolerance keeps an unmoved collider from being
  // rebuilt.
  auto near = [](float a, float b) { return std::abs(a - b) < 1e-5f; };
  return host == o.host && circle == o.circle && trigger == o.trigger && layer == o.layer &&
         near(centre.x, o.centre.x) && near(centre.y, o.centre.y) &&
         near(halfExtents.x, o.halfExtents.x) && near(halfExtents.y, o.halfExtents.y) &&
         near(angle, o.angle) && near(radius, o.radius);
}

void Collider2D::OnAdded() {
  PhysicsWorld::Current().Add(*this);
}

Collider2D::~Collider2D() {
  // Find can return null where Current needs an engine, so a collider may outlive the world.
  if (auto* world = PhysicsWorld::Find()) world->Remove(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
  // Starts at the collider's own object and passes over disabled bodies to the next enabled one
  // above.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (auto* body =
            o->FindComponent<Rigidbody2D>([](Rigidbody2D* b) { return b->isActiveAndEnabled(); }))
      return body;
  return nullptr;
}

GameObject& Collider2D::syncedBodyOwnerOrSelf() const {
  return syncedBody_ ? syncedBody_->gameObject() : gameObject();
}

GameObject& Collider2D::bodyOwnerOrSelf() const {
  Rigidbody2D* body = attachedRigidbody();
  return body ? body->gameObject() : gameObject();
}

bool Collider2D::OverlapPoint(Vector2 p) const {
  return fixture_ && fixture_->TestPoint(b2Vec2(p.x, p.y));
}

void BoxCollider2D::SetSize(Vector2 s) {
  size_ = s;
  // HandSettingsUnchanged does not compare shapes, so a new size must be reported through the
  // transform.
  transform().NoteChangeHere();
}

Collider2D::LocalShape BoxCollider2D::Shape() const {
  return {false, size_, 0};
}

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  transform().NoteChangeHere();
}

Collider2D::LocalShape CircleCollider2D::Shape() const {
  return {true, {}, radius_};
}

}  // namespace floe
