#pragma once
// One of the quest kinds the rotation draws from: its name (also the quest's QuestName and the
// name saved in the player file), the texts, the goal it sets and the fish it pays.

#include <cstdint>
#include <memory>
#include <string>

#include "quests/Goal.h"

namespace floe {

struct QuestKind {
  enum class GoalKind { collect, distance, totalDistance, gamePlayed, iceSnap };

  std::string name;
  std::string description;
  GoalKind goal;
  std::string goalDescription;
  int32_t required;
  int32_t collectibleID;  // only for collect goals
  int32_t rewardFish;

  // A fresh goal of this kind: not completed, at 0, not yet subscribed.
  std::shared_ptr<Goal> MakeGoal() const;
};

}  // namespace floe
