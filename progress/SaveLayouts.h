#pragma once
// The class layouts of the save records, each built once and kept for the whole run, and the
// member names the readers look up. Writers and readers of both save files share them.

#include <span>
#include <string>
#include <string_view>

#include "nrbf/NrbfGraph.h"
#include "nrbf/NrbfLayoutBuilder.h"

namespace floe {

class SaveLayouts {
 public:
  static const NrbfMemberType& QuestElement();  // the element type of `activeQuests`
  static const NrbfClassLayout& Quest();
  static const NrbfClassLayout& Reward();
  // The layout of a goal class (CollectGoal, PowerupGoal, ...); throws for any other name.
  static const NrbfClassLayout& Goal(std::string_view className);
  // The six goal layouts.
  static std::span<const NrbfClassLayout* const> Goals();
  static const NrbfListLayout& GoalList();
  static const NrbfClassLayout& Campaign();
  static const NrbfClassLayout& Level();
  static const NrbfListLayout& LevelList();

  static bool IsGoalClass(std::string_view className);
  // The member a goal class declares itself (CollectibleID, PowerupID), or nothing.
  static const std::string* OwnGoalMember(std::string_view className);

  // Member names of stored properties, made once rather than at every read.
  struct Names {
    std::string current, description, completed, required;  // the Goal members
    std::string collectibleId, powerupId;
    std::string fish, gFish, powerups;                                       // ItemReward
    std::string goals, questName, questDescription, reward, questCompleted;  // QuestSaving
    std::string id, levelName, levelCompleted, stars, locked, awardsGiven;   // Level
  };
  static const Names& Members();
};

}  // namespace floe
