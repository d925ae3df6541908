#pragma once
#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

class b2Body;

namespace floe {

class PhysicsWorld;

// A physics body on a scene object; colliders on the object and its children move with it.
// After each physics step the body's pose is written back to the object's transform; a
// transform changed by game code is carried over to the body before the next step.
class Rigidbody2D : public Component {
 public:
  enum class BodyType { Dynamic, Kinematic, Static };
  BodyType bodyType = BodyType::Dynamic;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool freezeRotation = false;
  // A body at rest normally sleeps, and a sleeping body meets nothing new that does not move
  // itself (a trigger placed on it, or one fixed in place that is carried over it). Set before
  // the body joins the world.
  bool neverSleep = false;

  // Joins the physics world as soon as it is added.
  void OnAdded() override;

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  // Moves the body to `target` at the next physics step with a velocity that reaches it in that
  // step whatever the body's linear damping, so that contacts with other colliders are resolved
  // on the way. Box2D moves a body at most 2 units a step, so a longer move falls short by the
  // rest.
  void MovePosition(Vector2 target) { pendingMove_ = target; }
  Vector2 position() const;

  ~Rigidbody2D() override;

 private:
  friend class PhysicsWorld;
  b2Body* body_ = nullptr;
  std::optional<Vector2> pendingMove_;
  Vector2 velocityBeforeMove_;
  Vector2 syncedPosition_;
  float syncedRotation_ = 0;
  Vector2 storedVelocity_;  // kept while the body is not in the world
};

}  // namespace floe
