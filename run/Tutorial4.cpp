#include "run/Tutorial4.h"

namespace floe {

void Tutorial4::MovingOn() {
  GameObject::Destroy(deleteBlockers.get());
}

}  // namespace floe
