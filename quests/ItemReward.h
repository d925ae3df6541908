#pragma once
// What a quest pays when the player collects it.

#include <cstdint>
#include <vector>

namespace floe {

class ItemReward {
 public:
  // Its own numbering, not the consumables'.
  enum class Powerup { extrablock = 0, jetpack = 1, freeze = 2 };

  ItemReward() = default;
  ItemReward(int32_t fish, int32_t gFish, Powerup powerup, int32_t amount);

  // Sets (does not add) the amount carried for one powerup.
  void AddPowerup(Powerup powerup, int32_t amount);
  // Pays the fish and golden fish into the progress store; the powerup amounts are not paid.
  // Nothing is saved here: the caller saves right after.
  void GiveReward() const;

  int32_t Fish = 0;
  int32_t GFish = 0;
  std::vector<int32_t> Powerups = std::vector<int32_t>(3, 0);
};

}  // namespace floe
