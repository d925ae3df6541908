#pragma once

#include "quests/Goal.h"

namespace floe {

class IPlayer;

// Counts the runs that really ended (a fall undone by a respawn raises no game over).
class GamePlayedGoal : public Goal {
 public:
  using Goal::Goal;
  const char* ClassName() const override { return "GamePlayedGoal"; }
  void Init() override;

  void GameOver(IPlayer& player);
};

}  // namespace floe
