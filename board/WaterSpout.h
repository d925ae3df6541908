#pragma once
#include "board/IDestructable.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"

namespace floe {

class BoxCollider2D;
class IceBlock;

// A spout in the water: a held block whose preview marker lies over it turns red and does
// not snap. The bomb removes it.
class WaterSpout : public Component, public IDestructable {
 public:
  LayerMask layerMask = 0;  // preview markers only
  Ref<IceBlock> iceBlock;   // the block whose marker it flags now
  Ref<BoxCollider2D> boxCollider;

  void Start() override;
  void Update() override;
  void DestroySelf() override;
};

}  // namespace floe
