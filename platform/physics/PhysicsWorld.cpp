/*
 * Mirrors the scene's rigid bodies and colliders into a Box2D world and carries the results back.
 * Step syncs the scene in, turns pending moves into velocities, simulates, writes poses back to
 * the transforms, syncs again and only then dispatches the trigger entries that the contact
 * listener collected. Point queries sync first, so they see moves made since the last step. Sync
 * saves work by comparing change counters, and the records of touching and suspended pairs keep a
 * rebuilt fixture from counting as a new entry.
 */
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Time.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {
namespace {
// Transforms hold degrees and Box2D holds radians: 90 becomes about 1.5708.
constexpr float kDegToRad = Mathf::kPi / 180.0f;

// Reads back the address that SyncCollider stores in the fixture's user data, so it holds only for
// fixtures made there.
Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);
}

// Runs a point query (a callback with `p` and `mask`) over the fixtures in a hair-wide box
// around `point`; the callback's own TestPoint decides.
template <class PointQuery>
void QueryAt(b2World& world, PointQuery& query, Vector2 point, LayerMask mask) {
  query.p.Set(point.x, point.y);
  query.mask = mask;
  b2AABB box;
  box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
  box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
  world.QueryAABB(&query, box);
}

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

// Something marked for destruction can still be active, so the marks are tested as well; its body
// or fixture then goes at the next sync.
bool Wanted(const Component& c) {
  return c.isActiveAndEnabled() && !c.IsDestroying() && !c.gameObject().IsDestroying();
}
}  // namespace

// Passes on only contacts in which at least one fixture is a sensor. Box2D makes these calls
// during a step, when the world is locked, so they just record pairs. It also calls EndContact
// when a touching fixture or its body is destroyed, which is why such calls are bracketed by
// rebuilding_ when the collider is to live on.
class PhysicsWorld::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld& w) : world_(w) {}
  void BeginContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      world_.BeginPair(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
  }
  void EndContact(b2Contact* c) override {
    if (c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor())
      world_.EndPair(ColliderOf(c->GetFixtureA()), ColliderOf(c->GetFixtureB()));
  }

 private:
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      listener_(std::make_unique<ContactListener>(*this)) {
  world_->SetContactListener(listener_.get());
  // Every layer starts out colliding with all 16; SetLayerCollision clears bits from here.
  std::fill(std::begin(collisionMasks_), std::end(collisionMasks_), std::uint16_t{0xFFFF});
}

PhysicsWorld::~PhysicsWorld() {
  // Detached first, so that no contact callback can run while the members are torn down.
  world_->SetContactListener(nullptr);
}

// A contact can name its colliders in either order; sorting by address gives both orders one key.
PhysicsWorld::Pair PhysicsWorld::Key(const Collider2D* a, const Collider2D* b) {
  return a < b ? Pair{a, b} : Pair{b, a};
}

// Only a count going from 0 to 1 can be an entry. When a touching collider is rebuilt, EndPair
// takes the count from 1 to 0 and parks the pair in suspended_; the next step's BeginPair takes it
// back to 1, finds the pair parked and adds no entry.
void PhysicsWorld::BeginPair(Collider2D* a, Collider2D* b) {
  Pair key = Key(a, b);
  if (touching_[key]++ > 0) return;
  if (suspended_.erase(key)) return;  // the same two colliders, only rebuilt: no new entry
  entered_.emplace_back(a, b);
}

void PhysicsWorld::EndPair(Collider2D* a, Collider2D* b) {
  Pair key = Key(a, b);
  auto it = touching_.find(key);
  // An end without a recorded begin is ignored.
  if (it == touching_.end()) return;
  if (--it->second > 0) return;
  touching_.erase(it);
  if (rebuilding_) suspended_.insert(key);
}

// Writes both rows of the matrix, because Box2D's default filter lets two fixtures collide only if
// each one's mask accepts the other's category. Layer numbers wrap to 0 to 15, so 17 means layer
// 1.
void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  auto set = [&](int row, int col) {
    if (collide)
      collisionMasks_[row] |= static_cast<std::uint16_t>(1u << col);
    else
      collisionMasks_[row] &= static_cast<std::uint16_t>(~(1u << col));
  };
  set(a & 15, b & 15);
  set(b & 15, a & 15);
  ++masksRevision_;
  ++syncedChange_;  // force the next sync to refresh filters
  syncSettings_ = true;
}

void PhysicsWorld::Remove(Collider2D& collider) {
  ReleaseFixture(collider);
  std::erase(colliders_, &collider);
  // Purges counts that are still left: a later collider at the same address would inherit them and
  // miss its first entry.
  for (auto it = touching_.begin(); it != touching_.end();)
    it = (it->first.first == &collider || it->first.second == &collider) ? touching_.erase(it)
                                                                         : ++it;
}

void PhysicsWorld::Remove(Rigidbody2D& body) {
  rebuilding_ = true;  // its colliders are re-made on static bodies, not left
  ReleaseBody(body);
  rebuilding_ = false;
  std::erase(bodies_, &body);
  // Makes the next Sync a full one, in which the colliders left behind look for a new host.
  Transform::NoteStructureChange();
}

// A collider without a rigid body owns its static body, so the whole body goes; on a rigid body
// only the fixture may go, since other colliders can share the host.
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
  // Kept so that SyncBody can give the same velocity to the next Box2D body made for this
  // component.
  body.storedVelocity_ = body.velocity();
  // DestroyBody frees the body's fixtures, so the colliders must drop their pointers to them;
  // otherwise a later ReleaseFixture would touch freed memory.
  for (Collider2D* c : colliders_) {
    if (c->fixture_ && c->fixture_->GetBody() == body.body_) {
      c->fixture_ = nullptr;
      c->built_ = {};
    }
  }
  world_->DestroyBody(body.body_);
  body.body_ = nullptr;
}

void PhysicsWorld::SyncBody(Rigidbody2D& body) {
  if (!Wanted(body)) {
    // The colliders may carry on with another host, so the contacts that end here are parked
    // rather than forgotten.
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
    // Bullets get continuous collision against other moving bodies as well, so fast ones do not
    // pass through each other.
    def.bullet = body.bodyType == Rigidbody2D::BodyType::Dynamic;
    def.allowSleep = !body.neverSleep;
    body.body_ = world_->CreateBody(&def);
  } else if (!NearlyEqual(pos, body.syncedPosition_) ||
             std::abs(rot - body.syncedRotation_) > 1e-4f) {
    body.body_->SetTransform(b2Vec2(pos.x, pos.y), rot * kDegToRad);
    // SetTransform does not wake a sleeping body, and the solver skips sleeping ones.
    body.body_->SetAwake(true);
  }
  if (body.body_->GetType() != ToBox2D(body.bodyType)) body.body_->SetType(ToBox2D(body.bodyType));
  body.body_->SetLinearDamping(body.linearDamping);
  body.body_->SetAngularDamping(body.angularDamping);
  body.body_->SetFixedRotation(body.freezeRotation);
  body.syncedPosition_ = pos;
  body.syncedRotation_ = rot;
}

void PhysicsWorld::SyncCollider(Collider2D& c) {
  if (!Wanted(c)) {
    ReleaseFixture(c);
    return;
  }
  Rigidbody2D* rb = c.attachedRigidbody();
  c.syncedBody_ = rb;
  // A rigid body that has no Box2D body leaves host null, and the collider then falls back on a
  // static body of its own.
  b2Body* host = rb ? rb->body_ : nullptr;
  Vector3 worldPos = c.transform().position();
  float worldRot = c.transform().rotation();
  // The collider has gained a rigid body, so its static body is no longer needed.
  if (host && c.ownBody_) {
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
  b2Vec2 centreLocal = host->GetLocalPoint(b2Vec2(centreWorld.x, centreWorld.y));
  Collider2D::Built want;
  want.host = host;
  want.centre = {centreLocal.x, centreLocal.y};
  want.circle = shape.circle;
  want.trigger = c.isTrigger;
  want.layer = c.gameObject().layer & 15;
  if (shape.circle) {
    // A circle cannot be stretched, so the larger scale counts: radius 0.5 at scale (2, -3) gives
    // 1.5. The lower limit keeps a zero scale from producing a degenerate shape.
    want.radius = std::max(shape.radius * std::max(std::abs(scale.x), std::abs(scale.y)), 0.005f);
  } else {
    want.halfExtents = {std::max(std::abs(shape.size.x * scale.x) / 2, 0.005f),
                        std::max(std::abs(shape.size.y * scale.y) / 2, 0.005f)};
    // The fixture's angle is relative to its host: a collider at 90 degrees on a body at 30 gets
    // 60, in radians.
    want.angle = worldRot * kDegToRad - host->GetAngle();
  }
  // built_ records the layer but not its mask, so a change made by SetLayerCollision shows only in
  // this comparison.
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
  // The category is the layer's single bit, 8 for layer 3; point queries test their mask against
  // it.
  def.filter.categoryBits = static_cast<std::uint16_t>(1u << want.layer);
  def.filter.maskBits = collisionMasks_[want.layer];
  def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
  c.fixture_ = host->CreateFixture(&def);
  c.built_ = want;
}

// The same sum that Sync compares, so it differs from an earlier value after a noted scene change
// or a step.
std::uint64_t PhysicsWorld::revision() const {
  return Transform::changeCount() + forcedSyncs_;
}

bool PhysicsWorld::UnchangedSinceSync(const Collider2D& c) const {
  const Collider2D::SyncedFrom& from = c.syncedFrom_;
  // Zero marks a collider that was never synced. The stamp is compared with the transform's own,
  // and settings that no counter covers are compared by value.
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
  // Without a fixture there is no filter to compare; that is up to date only if the last sync left
  // none either.
  if (!c.fixture_) return !from.wanted;
  return c.fixture_->GetFilterData().maskBits == collisionMasks_[from.layer & 15];
}

// A cheaper test than SettingsUnchanged for colliders that did not move. It leaves out the shape,
// whose setters report through the transform, and compares the mask revision instead of reading
// the fixture's filter.
bool PhysicsWorld::HandSettingsUnchanged(const Collider2D& c) const {
  const Collider2D::SyncedFrom& from = c.syncedFrom_;
  return from.at != 0 && c.isTrigger == from.trigger && c.offset == from.offset &&
         from.masksRevision == masksRevision_ && (c.fixture_ != nullptr) == from.wanted &&
         c.gameObject().layer == from.layer;
}

// Must follow SyncCollider directly, because wanted is taken from whether that call left a
// fixture.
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
  // A plain assignment to isTrigger or offset moves no counter, so it may go unseen until the next
  // Step, which forces a look.
  if (syncedChange_ == Transform::changeCount() + forcedSyncs_) return;
  // Bodies come before colliders, since SyncCollider takes its host from the body's body_.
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

// Walks the whole subtree, because a child's world pose depends on its ancestors. An object
// reached twice, through itself and a moved parent, is skipped the second time, as NoteSynced has
// renewed its stamp.
void PhysicsWorld::SyncMovedColliders(const GameObject& object) {
  object.FindComponent<Collider2D>([this](Collider2D* c) {
    if (!UnchangedSinceSync(*c)) {
      SyncCollider(*c);
      NoteSynced(*c);
    }
    // Returning false keeps the search going, so every collider on the object is visited.
    return false;
  });
  for (const GameObject* child : object.children()) SyncMovedColliders(*child);
}

void PhysicsWorld::ApplyPendingMoves() {
  for (Rigidbody2D* b : bodies_) {
    if (!b->pendingMove_ || !b->body_) continue;
    // The velocity that carries out the move is meant for one step; WriteBackPoses puts this one
    // back.
    b->velocityBeforeMove_ = b->velocity();
    b2Vec2 target(b->pendingMove_->x, b->pendingMove_->y);
    // Box2D damps the velocity by 1 / (1 + h * damping) before it moves the body, so the
    // velocity is raised by that factor to reach the target in this step all the same.
    float h = Time::fixedDeltaTime;
    // With h = 0.02, damping 5 and a distance of 1, the factor is 1.1 / 0.02 = 55. Damping divides
    // the velocity by 1.1 to 50, and 50 * 0.02 covers exactly 1. This relies on Step being given
    // the same duration as h.
    float perSecond = (1 + h * b->body_->GetLinearDamping()) / h;
    b->body_->SetLinearVelocity(b2Vec2((target.x - b->body_->GetPosition().x) * perSecond,
                                       (target.y - b->body_->GetPosition().y) * perSecond));
    b->body_->SetAwake(true);
  }
}

void PhysicsWorld::WriteBackPoses() {
  for (Rigidbody2D* b : bodies_) {
    // A move requested while there is no Box2D body stays pending until a step finds one.
    if (!b->body_) continue;
    if (b->pendingMove_) {
      b->body_->SetLinearVelocity(b2Vec2(b->velocityBeforeMove_.x, b->velocityBeforeMove_.y));
      b->pendingMove_.reset();
    }
    if (b->body_->GetType() == b2_staticBody) continue;
    b2Vec2 p = b->body_->GetPosition();
    Transform& t = b->transform();
    // Physics knows only x and y, so the transform keeps its own z.
    t.SetPosition({p.x, p.y, t.position().z});
    if (!b->freezeRotation) t.SetRotation(b->body_->GetAngle() / kDegToRad);
    // Read back from the transform rather than from Box2D, so that the next SyncBody compares like
    // with like and does not take this write for a move.
    b->syncedPosition_ = t.position().xy();
    b->syncedRotation_ = t.rotation();
  }
}

void PhysicsWorld::Step(float seconds) {
  ++forcedSyncs_;  // a step always looks at everything (layers and trigger flags included)
  syncSettings_ = true;
  Sync();
  ApplyPendingMoves();
  world_->Step(seconds, 8, 3);
  // Box2D finds the contacts of rebuilt fixtures within its step, so parked pairs must last until
  // here. A pair still parked now has really parted, and meeting again counts as a new entry.
  suspended_.clear();
  WriteBackPoses();
  // Writing poses back moved transforms; colliders are brought up to date before trigger handlers
  // run.
  Sync();
  DispatchTriggers();
}

namespace {
void SendTrigger(GameObject& target, Collider2D& other) {
  if (!target.activeInHierarchy()) return;
  // Handlers may add or destroy components, so the receivers are gathered first and each one is
  // checked again just before its call.
  std::vector<Ref<Component>> receivers;
  for (auto& c : target.components()) receivers.emplace_back(c.get());
  for (auto& r : receivers)
    if (r && r->isActiveAndEnabled()) r->OnTriggerEnter2D(other);
}

void NotifyOwners(Collider2D& self, Collider2D& other) {
  GameObject& own = self.gameObject();
  SendTrigger(own, other);
  Rigidbody2D* body = self.attachedRigidbody();
  // If the body sits on the collider's own object, that object has already been told and must not
  // hear of the entry twice.
  if (body && &body->gameObject() != &own) SendTrigger(body->gameObject(), other);
}
}  // namespace

void PhysicsWorld::DispatchTriggers() {
  // Taken out of the member first, so entries recorded while handlers run wait for the next
  // dispatch.
  auto entered = std::move(entered_);
  entered_.clear();
  for (auto& [a, b] : entered) {
    if (a && b) NotifyOwners(*a, *b);
    // Tested again, because a handler run by the first call may have destroyed either collider.
    if (a && b) NotifyOwners(*b, *a);
  }
}

std::vector<Collider2D*> PhysicsWorld::OverlapPointAll(Vector2 point, LayerMask mask) {
  Sync();
  struct Query : b2QueryCallback {
    b2Vec2 p;
    LayerMask mask;
    std::vector<Collider2D*> found;
    bool ReportFixture(b2Fixture* f) override {
      if ((f->GetFilterData().categoryBits & mask) && f->TestPoint(p))
        found.push_back(ColliderOf(f));
      // Returning true makes Box2D go on to the next fixture; false would end the query.
      return true;
    }
  } query;
  QueryAt(*world_, query, point, mask);
  // Box2D reports fixtures in the order of its internal tree; sorting by creation makes the result
  // repeatable and puts OverlapPoint's answer first.
  std::sort(query.found.begin(), query.found.end(),
            [](Collider2D* a, Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
  return query.found;
}

void PhysicsWorld::OverlapPointLattice(Vector2 first, float step, int columns, int rows,
                                       LayerMask mask, std::vector<Collider2D*>& found) {
  // Sized before the early return, so the caller gets null entries even for a step that is zero or
  // not a number, and an empty list if a count is not positive.
  found.assign(static_cast<std::size_t>(std::max(columns, 0) * std::max(rows, 0)), nullptr);
  if (columns <= 0 || rows <= 0 || !(step > 0)) return;
  Sync();
  // Each collider in the lattice's bounds is tested at the lattice points inside its own
  // bounds (widened as OverlapPoint's probe is); a point keeps the earliest-created collider
  // that contains it, as OverlapPoint does.
  struct Query : b2QueryCallback {
    Vector2 first;
    float step;
    int columns, rows;
    LayerMask mask;
    std::vector<Collider2D*>* found;
    bool ReportFixture(b2Fixture* f) override {
      if (!(f->GetFilterData().categoryBits & mask)) return true;
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
      auto index = [this](float v, float origin) { return (v - origin) / step; };
      // Rounds inwards to lattice indices and clamps them: with first.x 0, step 0.5 and bounds 0.6
      // to 1.7, the columns are ceil(1.1998) = 2 to floor(3.4002) = 3. A shape lying between two
      // points gives x0 > x1 and an empty loop.
      int x0 = std::max(0, static_cast<int>(std::ceil(index(box.lowerBound.x - 1e-4f, first.x))));
      int x1 = std::min(columns - 1,
                        static_cast<int>(std::floor(index(box.upperBound.x + 1e-4f, first.x))));
      int y0 = std::max(0, static_cast<int>(std::ceil(index(box.lowerBound.y - 1e-4f, first.y))));
      int y1 = std::min(rows - 1,
                        static_cast<int>(std::floor(index(box.upperBound.y + 1e-4f, first.y))));
      Collider2D* collider = ColliderOf(f);
      for (int i = x0; i <= x1; ++i) {
        for (int j = y0; j <= y1; ++j) {
          Vector2 p = first + Vector2(static_cast<float>(i) * step, static_cast<float>(j) * step);
          if (!f->TestPoint(b2Vec2(p.x, p.y))) continue;
          // Entries run column by column: with 4 rows, column 2 and row 1 land at 2 * 4 + 1 = 9.
          Collider2D*& slot = (*found)[static_cast<std::size_t>(i * rows + j)];
          if (!slot || collider->creationIndex() < slot->creationIndex()) slot = collider;
        }
      }
      return true;
    }
  } query;
  query.first = first;
  query.step = step;
  query.columns = columns;
  query.rows = rows;
  query.mask = mask;
  query.found = &found;
  Vector2 last =
      first + Vector2(static_cast<float>(columns - 1) * step, static_cast<float>(rows - 1) * step);
  b2AABB box;
  box.lowerBound.Set(first.x - 1e-4f, first.y - 1e-4f);
  box.upperBound.Set(last.x + 1e-4f, last.y + 1e-4f);
  world_->QueryAABB(&query, box);
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, LayerMask mask) {
  Sync();
  // OverlapPointAll's first answer, the earliest created, without gathering the others.
  struct Query : b2QueryCallback {
    b2Vec2 p;
    LayerMask mask;
    Collider2D* first = nullptr;
    bool ReportFixture(b2Fixture* f) override {
      if ((f->GetFilterData().categoryBits & mask) && f->TestPoint(p)) {
        Collider2D* c = ColliderOf(f);
        if (!first || c->creationIndex() < first->creationIndex()) first = c;
      }
      // Goes on after a hit, since an earlier-created collider may still be reported.
      return true;
    }
  } query;
  QueryAt(*world_, query, point, mask);
  return query.first;
}

PhysicsWorld& PhysicsWorld::Current() {
  return Engine::Current().System<PhysicsWorld>();
}

// Gives null when there is no engine or it has no physics world, so destructors can call it during
// shutdown.
PhysicsWorld* PhysicsWorld::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

}  // namespace floe
