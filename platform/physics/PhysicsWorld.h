#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/EngineSystem.h"

class b2World;

namespace floe {

class Collider2D;
class GameObject;
class Rigidbody2D;

// The engine's Box2D world: one world unit is one metre, no gravity. Keeps the Box2D bodies and
// fixtures in step with the scene's colliders and rigid bodies, steps the world and reports the
// trigger contacts that began in a step.
class PhysicsWorld : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  // The running engine's world, created with its first collider or query.
  static PhysicsWorld& Current();
  // The running engine's world if there is one (none while no engine runs).
  static PhysicsWorld* Find();

  void Add(Collider2D& collider) { colliders_.push_back(&collider); }
  void Add(Rigidbody2D& body) { bodies_.push_back(&body); }
  void Remove(Collider2D& collider);
  void Remove(Rigidbody2D& body);

  // Brings Box2D in line with the scene (bodies created, removed or moved; colliders enabled,
  // disabled, resized or re-attached). Queries call it first.
  void Sync();
  // One fixed step: pending body moves, the Box2D step, pose write-back, trigger callbacks.
  void Step(float seconds);
  void FixedStep(float seconds) override { Step(seconds); }
  // Changes whenever the answer of a query may have changed: any transform, activation,
  // collider, rigid body or destruction, and every step. Equal revisions, equal answers.
  std::uint64_t revision() const;

  // The collider overlapping the point on the mask. When several overlap, the one created
  // first wins, so that results never depend on Box2D's internal tree order.
  Collider2D* OverlapPoint(Vector2 point, LayerMask mask);
  std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask);
  // OverlapPoint at every point of a lattice, in one pass over the colliders in its bounds:
  // point (i, j) is first + (i x step, j x step) for i < columns, j < rows, and its answer is
  // found[i x rows + j], exactly what OverlapPoint would give there.
  void OverlapPointLattice(Vector2 first, float step, int columns, int rows, LayerMask mask,
                           std::vector<Collider2D*>& found);

  // Whether colliders on the two layers touch each other (all pairs do by default).
  void SetLayerCollision(int layerA, int layerB, bool collide);
  std::uint16_t CollisionMaskOf(int layer) const { return collisionMasks_[layer & 15]; }

 private:
  class ContactListener;
  using Pair = std::pair<const Collider2D*, const Collider2D*>;
  void SyncBody(Rigidbody2D& body);
  void SyncCollider(Collider2D& collider);
  // Whether the collider's fixture already is what SyncCollider would make of it now, known
  // without recomputing its pose: nothing it reads changed since its last sync.
  bool UnchangedSinceSync(const Collider2D& collider) const;
  // The same for what no change count covers: the collider's settings and layer filter.
  bool SettingsUnchanged(const Collider2D& collider) const;
  // The part of that which code may set by hand (trigger flag, offset, layer) and the layers'
  // collisions: asked of every collider at every step. A size or radius goes through its
  // setter, which counts as a change of the transform, so the moved colliders' sync sees it.
  bool HandSettingsUnchanged(const Collider2D& collider) const;
  void NoteSynced(Collider2D& collider) const;
  // Re-syncs the colliders on the object and its descendants that changed since their sync.
  void SyncMovedColliders(const GameObject& object);
  void ReleaseFixture(Collider2D& collider);
  void ReleaseBody(Rigidbody2D& body);
  void ApplyPendingMoves();
  void WriteBackPoses();
  void DispatchTriggers();
  void BeginPair(Collider2D* a, Collider2D* b);
  void EndPair(Collider2D* a, Collider2D* b);
  static Pair Key(const Collider2D* a, const Collider2D* b);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<ContactListener> listener_;
  std::vector<Collider2D*> colliders_;
  std::vector<Rigidbody2D*> bodies_;
  std::uint16_t collisionMasks_[16];
  std::uint64_t masksRevision_ = 1;  // bumped by every change of collisionMasks_
  // Trigger pairs touching now; a pair re-formed by a fixture rebuild is not entered again.
  std::map<Pair, int> touching_;
  std::set<Pair> suspended_;
  bool rebuilding_ = false;
  // Sync is skipped while no transform, activation or collider setting changed since the last.
  std::uint64_t syncedChange_ = ~std::uint64_t{0};
  std::uint64_t forcedSyncs_ = 0;
  // Transform::structureCount() at the last sync: a sync after a change of structure looks at
  // every collider again.
  std::uint64_t syncedStructure_ = ~std::uint64_t{0};
  // The next sync looks at the settings of every collider, not only at those that moved: at
  // each step and after a change of the layers' collisions.
  bool syncSettings_ = true;
  std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> entered_;
};

}  // namespace floe
