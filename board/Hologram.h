#pragma once
#include "platform/core/Object.h"
#include "platform/scene/Component.h"

namespace floe {

class IceBlock;

// A preview marker of a held block; hazards find the block through it.
class Hologram : public Component {
 public:
  Ref<IceBlock> parentBlock;
};

}  // namespace floe
