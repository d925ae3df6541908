#pragma once
// An active quest as the player file keeps it. The goal list and the reward are shared with the
// live quest it was taken from.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "quests/Goal.h"
#include "quests/ItemReward.h"

namespace floe {

struct QuestSaving {
  std::vector<std::shared_ptr<Goal>> Goals;  // an entry may be null in a foreign file
  // Strings may be null, as in the C# record; a file keeps null as null.
  std::optional<std::string> QuestName;
  std::optional<std::string> Description;
  std::shared_ptr<ItemReward> Reward;  // may be null
  bool Completed = false;
};

// The active quests in panel order, as saved. The array itself may be absent (null), and so may
// each entry.
using SavedQuestList = std::optional<std::vector<std::shared_ptr<QuestSaving>>>;

}  // namespace floe
