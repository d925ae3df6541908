/*
 * Sends each matching pickup through SetCurrentAmount and then Evaluate, so the pickup that
 * reaches the requirement also completes the goal.
 */
#include "quests/CollectGoal.h"

#include "pickups/ICollectible.h"
#include "run/InGameEvents.h"

namespace floe {

void CollectGoal::Init() {
  InGameEvents::OnItemCollected.Subscribe(Self<CollectGoal>(), &CollectGoal::ItemCollected);
}

void CollectGoal::ItemCollected(ICollectible& collectible) {
  if (collectible.ID() != CollectibleID) return;
  SetCurrentAmount(AmountPlus(1));
  Evaluate();
}

}  // namespace floe
