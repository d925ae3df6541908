#pragma once

#include "quests/Goal.h"

namespace floe {

// Counts the ice blocks snapped onto the board (markers of the bomb and the teleport too).
class IceSnapGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "IceSnapGoal"; }
  void Init() override;

  void IceBlockSnapped();
};

}  // namespace floe
