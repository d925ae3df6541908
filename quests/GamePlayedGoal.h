#pragma once

#include "quests/Goal.h"

namespace floe {

class GamePlayedGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "GamePlayedGoal"; }
};

}  // namespace floe
