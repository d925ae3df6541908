#include "pickups/RunTally.h"

#include "pickups/ICollectible.h"
#include "run/InGameEvents.h"

namespace floe {

void RunTally::Awake() {
  Totals() = Counts{};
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
      ++Totals().snowflakes;
      break;
    case 11:
      ++Totals().stars;
      break;
    case 1000:
      ++Totals().candy;
      break;
    default:
      break;
  }
}

void RunTally::PowerupCollected(IPowerup& /*powerup*/) {
  ++Totals().powerups;
}

void RunTally::ConsumableUsed(IConsumable& /*consumable*/) {
  ++Totals().consumablesUsed;
}

}  // namespace floe
