// PhysicsWorld's collider sync: the Box2D bodies and fixtures made, changed and released to
// match the scene's rigid bodies and colliders before each step, and the poses written back
// after it. The world itself (stepping, contacts, triggers, queries) is in PhysicsWorld.cpp.

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace floe {
namespace {
constexpr float kDegToRad = Mathf::kPi / 180.0f;

bool NearlyEqual(Vector2 a, Vector2 b) {
  return std::abs(a.x - b.x) < 1e-5f && std::abs(a.y - b.y) < 1e-5f;
}

b2BodyType ToBox2D(Rigidbody2D::BodyType t) {
  switch (t) {
    case Rigidbody2D::BodyType::Dynamic:
      return b2_dynamicBody;
    case Rigidbody2D::BodyType::Kinematic:
      return b2_kinematicBody;
    case Rigidbody2D::BodyType::Static:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}

bool Wanted(const Component& c) {
  return c.isActiveAndEnabled() && !c.IsDestroying() && !c.gameObject().IsDestroying();
}
}  // namespace

// Box2D ends a fixture's contacts while destroying it, so the pairs in touching_ that name the
// collider on either side are dropped only after that.
void PhysicsWorld::Remove(Collider2D& collider) {
  ReleaseFixture(collider);
  std::erase(colliders_, &collider);
  for (auto it = touching_.begin(); it != touching_.end();)
    it = (it->first.first == &collider || it->first.second == &collider) ? touching_.erase(it)
                                                                         : ++it;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  rebuilding_ = true;  // its colliders are re-made on static bodies, not left
  ReleaseBody(body);
  rebuilding_ = false;
  std::erase(bodies_, &body);
  // Colliders that lost their fixture with the body have not moved themselves, so a change of
  // structure is noted: it sends Sync through every collider, which gives them static bodies.
  Transform::NoteStructureChange();
}

// A collider has either its own static body, destroyed whole, or a fixture on a rigid body's
// b2Body, which stays. With neither, a call only resets the fields.
void PhysicsWorld::ReleaseFixture(Collider2D& collider) {
  if (collider.ownBody_) {
    world_->DestroyBody(collider.ownBody_);  // takes the fixture with it
  } else if (collider.fixture_) {
    collider.fixture_->GetBody()->DestroyFixture(collider.fixture_);
  }
  collider.ownBody_ = nullptr;
  collider.fixture_ = nullptr;
  collider.built_ = {};
}

void PhysicsWorld::ReleaseBody(Rigidbody2D& body) {
  if (!body.body_) return;
  // Read while the Box2D body still exists; SyncBody starts the next one with this velocity.
  body.storedVelocity_ = body.velocity();
  // DestroyBody frees the fixtures on the body too, so the colliders' pointers to them are cleared
  // first, or ReleaseFixture would later follow a freed one.
  for (Collider2D* c : colliders_) {
    if (c->fixture_ && c->fixture_->GetBody() == body.body_) {
      c->fixture_ = nullptr;
      c->built_ = {};
    }
  }
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
}

// The transform is compared with the pose of the last sync or write-back, not with the Box2D body,
// so a pose that physics itself wrote is not pushed back into it.
void PhysicsWorld::SyncBody(Rigidbody2D& body) {
  if (!Wanted(body)) {
    rebuilding_ = true;
    ReleaseBody(body);
    rebuilding_ = false;
    return;
  }
  Vector2 pos = body.transform().position().xy();
  float rot = body.transform().rotation();
  if (!body.body_) {
    b2BodyDef def;
    def.type = ToBox2D(body.bodyType);
    def.position.Set(pos.x, pos.y);
    def.angle = rot * kDegToRad;
    def.linearVelocity.Set(body.storedVelocity_.x, body.storedVelocity_.y);
    def.bullet = body.bodyType == Rigidbody2D::BodyType::Dynamic;
    def.allowSleep = !body.neverSleep;
    body.body_ = world_->CreateBody(&def);
  } else if (!NearlyEqual(pos, body.syncedPosition_) ||
             std::abs(rot - body.syncedRotation_) > 1e-4f) {
    body.body_->SetTransform(b2Vec2(pos.x, pos.y), rot * kDegToRad);
    // SetTransform alone does not wake a sleeping body, which would then stay at rest in its new
    // place.
    body.body_->SetAwake(true);
  }
  if (body.body_->GetType() != ToBox2D(body.bodyType)) body.body_->SetType(ToBox2D(body.bodyType));
  body.body_->SetLinearDamping(body.linearDamping);
  body.body_->SetAngularDamping(body.angularDamping);
  body.body_->SetFixedRotation(body.freezeRotation);
  body.syncedPosition_ = pos;
  body.syncedRotation_ = rot;
}

// Needs the rigid bodies synced first: it takes rb->body_ as host and measures the shape against
// that body's pose. Without such a body the collider gets a static one of its own.
void PhysicsWorld::SyncCollider(Collider2D& c) {
  if (!Wanted(c)) {
    ReleaseFixture(c);
    return;
  }
  Rigidbody2D* rb = c.attachedRigidbody();
  c.syncedBody_ = rb;
  b2Body* host = rb ? rb->body_ : nullptr;
  Vector3 worldPos = c.transform().position();
  float worldRot = c.transform().rotation();
  if (host && c.ownBody_) {
    // The collider's own static body must go now that a rigid body hosts it, or it would stay in
    // the world as a second obstacle.
    rebuilding_ = true;
    ReleaseFixture(c);
    rebuilding_ = false;
  }
  if (!host) {
    if (!c.ownBody_) {
      if (c.fixture_) {
        rebuilding_ = true;
        ReleaseFixture(c);
        rebuilding_ = false;
      }
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position.Set(worldPos.x, worldPos.y);
      def.angle = worldRot * kDegToRad;
      c.ownBody_ = world_->CreateBody(&def);
    } else {
      b2Vec2 p = c.ownBody_->GetPosition();
      if (!NearlyEqual({p.x, p.y}, worldPos.xy()) ||
          std::abs(c.ownBody_->GetAngle() - worldRot * kDegToRad) > 1e-5f)
        c.ownBody_->SetTransform(b2Vec2(worldPos.x, worldPos.y), worldRot * kDegToRad);
    }
    host = c.ownBody_;
  }

  // The shape in the host body's frame, from the collider's world pose.
  auto shape = c.Shape();
  Vector2 scale = c.transform().lossyScale();
  Vector3 centreWorld = c.transform().TransformPoint(Vector3(c.offset.x, c.offset.y, 0));
  // The offset goes through the transform to the world, then into the host's frame: with the host
  // unrotated at (3, 0), a centre at world (4, 1) becomes (1, 1).
  b2Vec2 centreLocal = host->GetLocalPoint(b2Vec2(centreWorld.x, centreWorld.y));
  Collider2D::Built want;
  want.host = host;
  want.centre = {centreLocal.x, centreLocal.y};
  want.circle = shape.circle;
  want.trigger = c.isTrigger;
  // Box2D has 16 category bits, so the layer is cut to 0..15: layer 18 acts as layer 2.
  want.layer = c.gameObject().layer & 15;
  if (shape.circle) {
    // A circle stays a circle, so the larger scale wins: radius 0.5 under scale (2, -1) gives 1.
    // The floor of 0.005, here and for boxes, keeps a shape scaled to zero from losing its area.
    want.radius = std::max(shape.radius * std::max(std::abs(scale.x), std::abs(scale.y)), 0.005f);
  } else {
    want.halfExtents = {std::max(std::abs(shape.size.x * scale.x) / 2, 0.005f),
                        std::max(std::abs(shape.size.y * scale.y) / 2, 0.005f)};
    // Only the turn relative to the host: a collider at 90 degrees on a body at 30 gets 60, in
    // radians.
    want.angle = worldRot * kDegToRad - host->GetAngle();
  }
  // The mask is read from the fixture because want does not hold it, and collisionMasks_ can
  // change with the collider untouched.
  bool filterCurrent =
      c.fixture_ && c.fixture_->GetFilterData().maskBits == collisionMasks_[want.layer];
  if (c.fixture_ && c.built_ == want && filterCurrent) return;

  if (c.fixture_) {
    rebuilding_ = true;
    host->DestroyFixture(c.fixture_);
    c.fixture_ = nullptr;
    rebuilding_ = false;
  }
  b2PolygonShape box;
  b2CircleShape circle;
  b2FixtureDef def;
  if (shape.circle) {
    circle.m_p.Set(want.centre.x, want.centre.y);
    circle.m_radius = want.radius;
    def.shape = &circle;
  } else {
    box.SetAsBox(want.halfExtents.x, want.halfExtents.y, b2Vec2(want.centre.x, want.centre.y),
                 want.angle);
    def.shape = &box;
  }
  def.density = 1;
  def.friction = 0.3f;
  def.isSensor = c.isTrigger;
  def.filter.categoryBits = static_cast<std::uint16_t>(1u << want.layer);
  def.filter.maskBits = collisionMasks_[want.layer];
  // Leads from the fixture back to its collider, which must therefore not be freed before its
  // fixture is released.
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.fixture_ = host->CreateFixture(&def);
  c.built_ = want;
}

std::uint64_t PhysicsWorld::revision() const {
  return Transform::changeCount() + forcedSyncs_;
}

bool PhysicsWorld::UnchangedSinceSync(const Collider2D& c) const {
  const Collider2D::SyncedFrom& from = c.syncedFrom_;
  return from.at != 0 && c.transform().chainChangedAt() <= from.at && SettingsUnchanged(c);
}

bool PhysicsWorld::SettingsUnchanged(const Collider2D& c) const {
  const Collider2D::SyncedFrom& from = c.syncedFrom_;
  if (from.at == 0) return false;
  if (c.isTrigger != from.trigger || c.offset != from.offset || c.gameObject().layer != from.layer)
    return false;
  Collider2D::LocalShape shape = c.Shape();
  if (shape.circle != from.shape.circle || shape.size != from.shape.size ||
      shape.radius != from.shape.radius)
    return false;
  // Having no fixture is unchanged only if the last sync left none; one lost since then, say with
  // its body, counts as a change.
  if (!c.fixture_) return !from.wanted;
  return c.fixture_->GetFilterData().maskBits == collisionMasks_[from.layer & 15];
}

bool PhysicsWorld::HandSettingsUnchanged(const Collider2D& c) const {
  const Collider2D::SyncedFrom& from = c.syncedFrom_;
  return from.at != 0 && c.isTrigger == from.trigger && c.offset == from.offset &&
         from.masksRevision == masksRevision_ && (c.fixture_ != nullptr) == from.wanted &&
         c.gameObject().layer == from.layer;
}

// Call after SyncCollider: `wanted` is taken from whether that left a fixture.
void PhysicsWorld::NoteSynced(Collider2D& c) const {
  Collider2D::SyncedFrom& from = c.syncedFrom_;
  from.masksRevision = masksRevision_;
  from.at = Transform::changeCount();
  from.wanted = c.fixture_ != nullptr;
  from.trigger = c.isTrigger;
  from.offset = c.offset;
  from.layer = c.gameObject().layer;
  from.shape = c.Shape();
}

void PhysicsWorld::Sync() {
  // With no transform changed, only a raised forcedSyncs_ gets a sync through; syncSettings_ alone
  // does not, and stays set until one runs.
  if (syncedChange_ == Transform::changeCount() + forcedSyncs_) return;
  for (Rigidbody2D* b : bodies_) SyncBody(*b);
  // Without a change of structure every collider keeps its rigid body and its wish to exist,
  // so only those that moved or changed a setting are looked at again: at a step every
  // collider's settings are compared, between steps only the colliders under a transform that
  // changed.
  bool all = syncedStructure_ != Transform::structureCount();
  if (all) {
    for (Collider2D* c : colliders_) {
      SyncCollider(*c);
      NoteSynced(*c);
    }
  } else {
    for (const Transform* t : Transform::moved()) SyncMovedColliders(t->gameObject());
    if (syncSettings_) {
      // Every collider has been synced once (structure unchanged since a full sync), and
      // those that moved just now: only the settings are left to compare.
      for (Collider2D* c : colliders_) {
        if (HandSettingsUnchanged(*c)) continue;
        SyncCollider(*c);
        NoteSynced(*c);
      }
    }
  }
  Transform::ForgetMoved();
  syncSettings_ = false;
  syncedStructure_ = Transform::structureCount();
  syncedChange_ = Transform::changeCount() + forcedSyncs_;
}

// A parent's move carries its children, so they are walked too. A collider under two moved
// transforms is met twice, but NoteSynced has stamped it by then and the second visit skips it.
void PhysicsWorld::SyncMovedColliders(const GameObject& object) {
  object.FindComponent<Collider2D>([this](Collider2D* c) {
    if (!UnchangedSinceSync(*c)) {
      SyncCollider(*c);
      NoteSynced(*c);
    }
    return false;
  });
  for (const GameObject* child : object.children()) SyncMovedColliders(*child);
}

// WriteBackPoses must follow the step, to put the old velocity back and clear the move. A move
// asked of a body not in the world waits until it is.
void PhysicsWorld::ApplyPendingMoves() {
  for (Rigidbody2D* b : bodies_) {
    if (!b->pendingMove_ || !b->body_) continue;
    b->velocityBeforeMove_ = b->velocity();
    b2Vec2 target(b->pendingMove_->x, b->pendingMove_->y);
    // Box2D damps the velocity by 1 / (1 + h * damping) before it moves the body, so the
    // velocity is raised by that factor to reach the target in this step all the same.
    float h = Time::fixedDeltaTime;
    // With h = 0.02 and damping 5 this is 1.1 / 0.02 = 55, so a distance of 0.1 gives 5.5 units a
    // second, damped to 5, which covers 0.1 in the step.
    float perSecond = (1 + h * b->body_->GetLinearDamping()) / h;
    b->body_->SetLinearVelocity(b2Vec2((target.x - b->body_->GetPosition().x) * perSecond,
                                       (target.y - b->body_->GetPosition().y) * perSecond));
    b->body_->SetAwake(true);
  }
}

void PhysicsWorld::WriteBackPoses() {
  for (Rigidbody2D* b : bodies_) {
    if (!b->body_) continue;
    if (b->pendingMove_) {
      b->body_->SetLinearVelocity(b2Vec2(b->velocityBeforeMove_.x, b->velocityBeforeMove_.y));
      b->pendingMove_.reset();
    }
    // Comes after the reset above, so that a static body's pending move is cleared as well.
    if (b->body_->GetType() == b2_staticBody) continue;
    b2Vec2 p = b->body_->GetPosition();
    Transform& t = b->transform();
    t.SetPosition({p.x, p.y, t.position().z});
    if (!b->freezeRotation) t.SetRotation(b->body_->GetAngle() / kDegToRad);
    // Read back from the transform, not from Box2D, so that rounding in the transform is not taken
    // by SyncBody for a move by game code.
    b->syncedPosition_ = t.position().xy();
    b->syncedRotation_ = t.rotation();
  }
}

}  // namespace floe
