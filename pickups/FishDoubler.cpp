#include "pickups/FishDoubler.h"

#include "pickups/PowerupManager.h"

namespace floe {

void FishDoubler::Use(PowerupManager& manager) {
  manager.UseFishDoubler();
}

}  // namespace floe
