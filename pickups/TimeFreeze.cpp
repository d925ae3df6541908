#include "pickups/TimeFreeze.h"

#include "pickups/PowerupManager.h"

namespace floe {

void TimeFreeze::Use(PowerupManager& manager) {
  manager.UseTimeFreeze();
}

}  // namespace floe
