#pragma once
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

namespace floe {

class Collider2D;

// Queries of the running engine's physics world.
class Physics2D {
 public:
  static Collider2D* OverlapPoint(Vector2 point, LayerMask mask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, LayerMask mask = kAllLayers);
};

}  // namespace floe
