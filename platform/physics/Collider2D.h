#pragma once
#include <cstdint>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class b2Body;
class b2Fixture;

namespace floe {

class Rigidbody2D;
class PhysicsWorld;

// A collider on a scene object. It belongs to the nearest enabled Rigidbody2D on its object or
// its ancestors; without one it is fixed in place (a static body of its own that follows the
// object's transform). Its physics layer is its object's layer.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vector2 offset;

  // The rigid body this collider moves with, or null.
  Rigidbody2D* attachedRigidbody() const;
  // The object whose tag the board judges: the owner of the attached rigid body, else the
  // collider's own object.
  GameObject& bodyOwnerOrSelf() const;
  // The same, as of the last synchronisation with physics. Every query synchronises first, so
  // for a collider a query has just returned this is bodyOwnerOrSelf() without the search up
  // the parents.
  GameObject& syncedBodyOwnerOrSelf() const;
  // Whether the world point lies inside the collider as last synchronised with physics.
  bool OverlapPoint(Vector2 worldPoint) const;

  ~Collider2D() override;
  // Joins the physics world as soon as it is added.
  void OnAdded() override;

 protected:
  // Outline in the collider's own space, before offset, rotation and scale.
  struct LocalShape {
    bool circle = false;
    Vector2 size;      // a box
    float radius = 0;  // a circle
  };
  virtual LocalShape Shape() const = 0;

 private:
  friend class PhysicsWorld;
  // What the current fixture was made from, to tell when it must be made again.
  struct Built {
    b2Body* host = nullptr;
    Vector2 centre, halfExtents;
    float angle = 0, radius = 0;
    bool circle = false, trigger = false;
    int layer = 0;
    bool operator==(const Built&) const;
  };
  b2Fixture* fixture_ = nullptr;
  b2Body* ownBody_ = nullptr;          // static body of a collider without a rigid body
  Rigidbody2D* syncedBody_ = nullptr;  // attachedRigidbody() at the last sync; not owned
  Built built_;
  // What the last sync read that no change count covers, and the change count after it: while
  // no object or component came, went or switched and none of these moved, a sync would build
  // the same fixture again.
  struct SyncedFrom {
    std::uint64_t at = 0;  // Transform::changeCount() after the sync; 0 before the first
    bool wanted = false, trigger = false;
    Vector2 offset;
    int layer = 0;
    LocalShape shape;
    std::uint64_t masksRevision = 0;  // the world's layer collisions it was made under
  };
  SyncedFrom syncedFrom_;
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 s);

 protected:
  LocalShape Shape() const override;

 private:
  Vector2 size_{1, 1};
};

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float r);

 protected:
  LocalShape Shape() const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace floe
