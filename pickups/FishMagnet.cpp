#include "pickups/FishMagnet.h"

#include "pickups/PowerupManager.h"

namespace floe {

void FishMagnet::Use(PowerupManager& manager) {
  manager.UseFishMagnet();
}

}  // namespace floe
