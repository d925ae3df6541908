#pragma once
// The fish paid at a level's end for its new stars: 50 for each star above those already paid
// for, and the level records that they are paid.

#include <cstdint>

#include "progress/Level.h"

namespace floe {

class LevelEndReward {
 public:
  static constexpr int32_t kFishPerStar = 50;

  // The bonus for finishing `level` with `starsCollected` stars; marks those stars as paid, so a
  // second finish with as many stars pays nothing.
  static int32_t Pay(Level& level, int32_t starsCollected);
};

}  // namespace floe
