#pragma once
#include "platform/core/Object.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"

namespace floe {

class IceBlock;

// An invisible spot where no block may be snapped while one of its cells lies on it.
class InvisibleBarrier : public Component {
 public:
  LayerMask layerMask = 0;  // ice block cells
  Ref<IceBlock> iceBlock;   // the block it flags now

  void Update() override;
};

}  // namespace floe
