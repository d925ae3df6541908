#pragma once

#include "quests/Goal.h"

namespace floe {

class IPlayer;

// The distances of every run, summed until the sum reaches the requirement.
class TotalDistanceGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "TotalDistanceGoal"; }
  void Init() override;

  void TotalDistanceTraveled(IPlayer& player);
};

}  // namespace floe
