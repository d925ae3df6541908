#pragma once
#include "pickups/PowerupPickup.h"

namespace floe {

// The pickup of the fish doubler (ID 11): every fish counts double for a while.
class FishDoubler : public PowerupPickup {
 public:
  FishDoubler() : PowerupPickup(11) {}

 protected:
  void Use(PowerupManager& manager) override;
};

}  // namespace floe
