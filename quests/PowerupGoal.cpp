/*
 * Adds one per event, held within int32, and completes the goal once the requirement is reached.
 */
#include "quests/PowerupGoal.h"

#include "run/InGameEvents.h"

namespace floe {

void PowerupGoal::Init() {
  InGameEvents::OnPowerupUsed.Subscribe(Self<PowerupGoal>(), &PowerupGoal::PowerupUsed);
}

void PowerupGoal::PowerupUsed(Powerup& /*powerup*/) {
  SetCurrentAmount(AmountPlus(1));
  Evaluate();
}

}  // namespace floe
