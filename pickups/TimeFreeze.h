#pragma once
#include "pickups/PowerupPickup.h"

namespace floe {

// The pickup of the time freeze (ID 12): the temperature and the melting stop for a while.
class TimeFreeze : public PowerupPickup {
 public:
  TimeFreeze() : PowerupPickup(12) {}

 protected:
  void Use(PowerupManager& manager) override;
};

}  // namespace floe
