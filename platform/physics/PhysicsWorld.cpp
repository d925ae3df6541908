/*
 * Runs the Box2D world for the scene: steps it, turns sensor contacts into trigger callbacks and
 * answers point queries. During a step the contact listener only updates the touching pairs and
 * queues new entries; the callbacks go out afterwards, when Box2D is no longer stepping. Queries
 * synchronise with the scene first, let Box2D pick candidates by bounding box, then test each
 * shape exactly. Where several colliders match, creation order decides.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace floe {
namespace {

// The cast is unchecked, so each fixture in the world must carry its Collider2D in its user data
// pointer.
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

}  // namespace

class PhysicsWorld::ContactListener : public b2ContactListener {
 public:
  explicit ContactListener(PhysicsWorld& w) : world_(w) {}
  void BeginContact(b2Contact* c) override {
    // One sensor in the contact is enough; contacts between two solid fixtures are not recorded.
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
  std::fill(std::begin(collisionMasks_), std::end(collisionMasks_), std::uint16_t{0xFFFF});
}

PhysicsWorld::~PhysicsWorld() {
  // listener_ is declared after world_ and so is destroyed before it; detaching it first leaves
  // the world without a pointer to a dead listener.
  world_->SetContactListener(nullptr);
}

PhysicsWorld::Pair PhysicsWorld::Key(const Collider2D* a, const Collider2D* b) {
  // Box2D may report the two colliders in either order, so ordering by address gives both the same
  // key.
  return a < b ? Pair{a, b} : Pair{b, a};
}

void PhysicsWorld::BeginPair(Collider2D* a, Collider2D* b) {
  Pair key = Key(a, b);
  // The count covers several contacts of one pair: a second raises it from 1 to 2 without a new
  // entry, and it then takes two ends to part them.
  if (touching_[key]++ > 0) return;
  if (suspended_.erase(key)) return;  // the same two colliders, only rebuilt: no new entry
  entered_.emplace_back(a, b);
}

void PhysicsWorld::EndPair(Collider2D* a, Collider2D* b) {
  Pair key = Key(a, b);
  auto it = touching_.find(key);
  if (it == touching_.end()) return;
  if (--it->second > 0) return;
  touching_.erase(it);
  // Only a pair parted by a rebuild is remembered here; BeginPair then takes it out instead of
  // queueing an entry. A pair that simply moved apart enters again at its next touch.
  if (rebuilding_) suspended_.insert(key);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  // Both rows are written to keep the table symmetric: (2, 5, false) clears bit 5 of row 2 and bit
  // 2 of row 5. Layer numbers wrap at 16, so 17 means 1.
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

void PhysicsWorld::Step(float seconds) {
  ++forcedSyncs_;  // a step always looks at everything (layers and trigger flags included)
  syncSettings_ = true;
  Sync();
  ApplyPendingMoves();
  world_->Step(seconds, 8, 3);
  // Rebuilt pairs had this step to touch again. Any still suspended have really parted, and a
  // later touch must count as a new entry.
  suspended_.clear();
  WriteBackPoses();
  // The poses just written back changed the scene, so it is synchronised again before callbacks
  // can query it.
  Sync();
  DispatchTriggers();
}

namespace {
void SendTrigger(GameObject& target, Collider2D& other) {
  if (!target.activeInHierarchy()) return;
  // Callbacks may add or remove components, so the loop runs over a copy of the list. Each
  // receiver is tested just before its call, as an earlier callback may have destroyed or disabled
  // it.
  std::vector<Ref<Component>> receivers;
  for (auto& c : target.components()) receivers.emplace_back(c.get());
  for (auto& r : receivers)
    if (r && r->isActiveAndEnabled()) r->OnTriggerEnter2D(other);
}

void NotifyOwners(Collider2D& self, Collider2D& other) {
  GameObject& own = self.gameObject();
  SendTrigger(own, other);
  Rigidbody2D* body = self.attachedRigidbody();
  // A body on the collider's own object was already served by the first call and must not be told
  // twice.
  if (body && &body->gameObject() != &own) SendTrigger(body->gameObject(), other);
}
}  // namespace

void PhysicsWorld::DispatchTriggers() {
  // Taking the list out first means that entries queued while callbacks run wait for the next
  // dispatch and do not disturb this loop.
  auto entered = std::move(entered_);
  entered_.clear();
  for (auto& [a, b] : entered) {
    if (a && b) NotifyOwners(*a, *b);
    // Tested again because the first notification may have destroyed either collider.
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
      return true;
    }
  } query;
  QueryAt(*world_, query, point, mask);
  std::sort(query.found.begin(), query.found.end(),
            [](Collider2D* a, Collider2D* b) { return a->creationIndex() < b->creationIndex(); });
  return query.found;
}

void PhysicsWorld::OverlapPointLattice(Vector2 first, float step, int columns, int rows,
                                       LayerMask mask, std::vector<Collider2D*>& found) {
  // Sized and filled with null before the early return, so old answers never remain; a negative
  // count is taken as 0.
  found.assign(static_cast<std::size_t>(std::max(columns, 0) * std::max(rows, 0)), nullptr);
  // Written as a negation so that a NaN step is rejected too.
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
      // Child 0 is the whole shape for a box or a circle. This box is computed from the current
      // pose with no broad-phase margin, which keeps the range of lattice points small.
      f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
      auto index = [this](float v, float origin) { return (v - origin) / step; };
      // Rounding inwards gives the lattice points within the bounds. With first.x 0, step 0.5 and
      // a box from 0.9 to 2.1, the indices are ceil(1.7998) = 2 to floor(4.2002) = 4, the points
      // 1.0, 1.5 and 2.0. If no point lies inside, x0 exceeds x1 and the loop is skipped.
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
          Collider2D*& slot = (*found)[static_cast<std::size_t>(i * rows + j)];
          // Fixtures arrive in tree order, so a later one may still replace the collider already
          // in the slot.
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
      // Returning true continues the query; stopping at the first hit would make the answer depend
      // on tree order.
      return true;
    }
  } query;
  QueryAt(*world_, query, point, mask);
  return query.first;
}

PhysicsWorld& PhysicsWorld::Current() {
  return Engine::Current().System<PhysicsWorld>();
}

PhysicsWorld* PhysicsWorld::Find() {
  return Engine::HasCurrent() ? Engine::Current().FindSystem<PhysicsWorld>() : nullptr;
}

}  // namespace floe
