#pragma once

#include "quests/Goal.h"

namespace floe {

class IceSnapGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "IceSnapGoal"; }
};

}  // namespace floe
