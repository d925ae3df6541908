#pragma once

#include "quests/Goal.h"

namespace floe {

class CollectGoal : public Goal {
 public:
  CollectGoal(int32_t collectibleID, std::string description, bool completed, int32_t currentAmount,
              int32_t requiredAmount)
      : Goal(std::move(description), completed, currentAmount, requiredAmount),
        CollectibleID(collectibleID) {}
  const char* ClassName() const override { return "CollectGoal"; }

  int32_t CollectibleID = 0;
};

}  // namespace floe
