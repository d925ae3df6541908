/*
 * Adds a run's distance to the stored amount at each game over.
 */
#include "quests/TotalDistanceGoal.h"

#include "run/IPlayer.h"
#include "run/InGameEvents.h"

namespace floe {

void TotalDistanceGoal::Init() {
  InGameEvents::OnGameOver.Subscribe(Self<TotalDistanceGoal>(),
                                     &TotalDistanceGoal::TotalDistanceTraveled);
}

void TotalDistanceGoal::TotalDistanceTraveled(IPlayer& player) {
  SetCurrentAmount(AmountPlus(player.Distance()));
  // Follows the store, so the finished run counts in the check.
  Evaluate();
}

}  // namespace floe
