#include "pickups/RunTally.h"

#include "pickups/ICollectible.h"
#include "run/InGameEvents.h"

namespace floe {

void RunTally::Awake() {
  snowflakes = candy = stars = powerups = consumablesUsed = 0;
  InGameEvents::OnItemCollected.Subscribe(*this, &RunTally::ItemCollected);
  InGameEvents::OnPowerupCollected.Subscribe(*this, &RunTally::PowerupCollected);
  InGameEvents::OnConsumableUsed.Subscribe(*this, &RunTally::ConsumableUsed);
}

void RunTally::OnDestroy() {
  InGameEvents::OnItemCollected.Unsubscribe(*this, &RunTally::ItemCollected);
  InGameEvents::OnPowerupCollected.Unsubscribe(*this, &RunTally::PowerupCollected);
  InGameEvents::OnConsumableUsed.Unsubscribe(*this, &RunTally::ConsumableUsed);
}

void RunTally::ItemCollected(ICollectible& collectible) {
  switch (collectible.ID()) {
    case 1:
      ++snowflakes;
      break;
    case 11:
      ++stars;
      break;
    case 1000:
      ++candy;
      break;
    default:
      break;
  }
}

void RunTally::PowerupCollected(IPowerup& /*powerup*/) {
  ++powerups;
}

void RunTally::ConsumableUsed(IConsumable& /*consumable*/) {
  ++consumablesUsed;
}

}  // namespace floe
