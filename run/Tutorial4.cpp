#include "run/Tutorial4.h"

#include "run/MeltAway.h"

namespace floe {

void Tutorial4::MovingOn() {
  if (deleteBlockers) MeltAway::Play(*deleteBlockers);
  GameObject::Destroy(deleteBlockers.get());
}

}  // namespace floe
