#pragma once

#include "quests/Goal.h"

namespace floe {

class IPlayer;

// The distance of a single run: each run's end replaces the amount until one run reaches it.
class DistanceGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "DistanceGoal"; }
  void Init() override;

  void DistanceTraveled(IPlayer& player);
};

}  // namespace floe
