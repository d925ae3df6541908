#pragma once

#include "quests/Goal.h"

namespace floe {

class DistanceGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "DistanceGoal"; }
};

}  // namespace floe
