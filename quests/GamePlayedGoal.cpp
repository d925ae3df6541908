/*
 * Adds one per game over and completes the goal in the call that reaches the requirement.
 */
#include "quests/GamePlayedGoal.h"

#include "run/InGameEvents.h"

namespace floe {

void GamePlayedGoal::Init() {
  InGameEvents::OnGameOver.Subscribe(Self<GamePlayedGoal>(), &GamePlayedGoal::GameOver);
}

void GamePlayedGoal::GameOver(IPlayer& /*player*/) {
  // Stopping at the requirement also keeps the increment from overflowing.
  if (currentAmount < RequiredAmount) currentAmount += 1;
  if (currentAmount >= RequiredAmount) Completed = true;
}

}  // namespace floe
