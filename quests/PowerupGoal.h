#pragma once

#include "quests/Goal.h"

namespace floe {

class Powerup;

// Counts every powerup used, whatever its kind: PowerupID is kept but not compared. No quest
// kind uses it and nothing raises its event yet.
class PowerupGoal : public Goal {
 public:
  PowerupGoal(int32_t powerupID, std::string description, bool completed, int32_t currentAmount,
              int32_t requiredAmount)
      : Goal(std::move(description), completed, currentAmount, requiredAmount),
        PowerupID(powerupID) {}
  const char* ClassName() const override { return "PowerupGoal"; }
  void Init() override;

  void PowerupUsed(Powerup& powerup);

  int32_t PowerupID = 0;
};

}  // namespace floe
