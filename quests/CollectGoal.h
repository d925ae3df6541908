#pragma once

#include "quests/Goal.h"

namespace floe {

class ICollectible;

// Counts the collectibles of one kind (fish 0, snowflakes 1, ...) picked up in any run.
class CollectGoal : public Goal {
 public:
  CollectGoal(int32_t collectibleID, std::string description, bool completed, int32_t currentAmount,
              int32_t requiredAmount)
      : Goal(std::move(description), completed, currentAmount, requiredAmount),
        CollectibleID(collectibleID) {}
  const char* ClassName() const override { return "CollectGoal"; }
  void Init() override;

  // Counts one when the collectible is of this goal's kind; other kinds are ignored.
  void ItemCollected(ICollectible& collectible);

  int32_t CollectibleID = 0;
};

}  // namespace floe
