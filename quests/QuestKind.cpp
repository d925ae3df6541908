/*
 * Turns a kind's data into the goal object that tracks it, choosing the class by the goal
 * enumerator.
 */
#include "quests/QuestKind.h"

#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/TotalDistanceGoal.h"

namespace floe {

std::shared_ptr<Goal> QuestKind::MakeGoal() const {
  switch (goal) {
    case GoalKind::collect:
      // Only this class takes collectibleID, so the field has no effect in the other kinds.
      return std::make_shared<CollectGoal>(collectibleID, goalDescription, false, 0, required);
    case GoalKind::distance:
      return std::make_shared<DistanceGoal>(goalDescription, false, 0, required);
    case GoalKind::totalDistance:
      return std::make_shared<TotalDistanceGoal>(goalDescription, false, 0, required);
    case GoalKind::gamePlayed:
      return std::make_shared<GamePlayedGoal>(goalDescription, false, 0, required);
    case GoalKind::iceSnap:
      return std::make_shared<IceSnapGoal>(goalDescription, false, 0, required);
  }
  // Reached only if goal holds a value outside the enumerators.
  return nullptr;
}

}  // namespace floe
