/*
 * Passes point queries on to the current engine's physics world, which syncs with the scene before
 * it answers.
 */
#include "platform/physics/Physics2D.h"

#include "platform/physics/PhysicsWorld.h"

namespace floe {

Collider2D* Physics2D::OverlapPoint(Vector2 p, LayerMask mask) {
  return PhysicsWorld::Current().OverlapPoint(p, mask);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, LayerMask mask) {
  return PhysicsWorld::Current().OverlapPointAll(p, mask);
}

}  // namespace floe
