#pragma once
#include "pickups/PowerupPickup.h"

namespace floe {

// The pickup of the fish magnet (ID 10): fish near the character fly to it.
class FishMagnet : public PowerupPickup {
 public:
  FishMagnet() : PowerupPickup(10) {}

 protected:
  void Use(PowerupManager& manager) override;
};

}  // namespace floe
