#pragma once
#include "platform/scene/Component.h"

namespace floe {

// Run by an animation state when it is entered: removes the object that carries the animation
// (an explosion or a splash that has played out).
class DestroySelf : public Component {
 public:
  void OnStateEnter();
};

}  // namespace floe
