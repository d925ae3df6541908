#pragma once

#include "quests/Goal.h"

namespace floe {

class TotalDistanceGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "TotalDistanceGoal"; }
};

}  // namespace floe
