#pragma once
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "run/EndlessRunFixture.h"

namespace floe::testing {

// The real endless run with a player file of the test's own, pickups placed at the penguin and
// consumables dragged from their buttons with a finger.
class PickupRunFixture : public EndlessRunFixture {
 protected:
  struct Save {
    int fish = 0;
    std::vector<int> upgrades = {0, 0, 0, 0, 0, 0};
    std::vector<int> uses = {3, 3, 3};
  };
  // Writes the player file the run's progress store will read.
  void WriteSave(const Save& save);
  Vector2 PenguinAt() const;
  // Presses the button on the run screen, drags the finger to `to` (world units) and lifts it.
  void DragFromButton(const std::string& button, Vector2 to);
  // The count label of a consumable button ("x3").
  std::string CountLabel(const std::string& button) const;
};

}  // namespace floe::testing
