/*
 * Takes the player's distance at game over as the new amount, then tests it for completion.
 */
#include "quests/DistanceGoal.h"

#include "run/IPlayer.h"
#include "run/InGameEvents.h"

namespace floe {

void DistanceGoal::Init() {
  InGameEvents::OnGameOver.Subscribe(Self<DistanceGoal>(), &DistanceGoal::DistanceTraveled);
}

void DistanceGoal::DistanceTraveled(IPlayer& player) {
  // With 500 required, runs of 300 and then 200 leave 200.
  SetCurrentAmount(player.Distance());
  Evaluate();
}

}  // namespace floe
