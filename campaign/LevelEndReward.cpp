#include "campaign/LevelEndReward.h"

namespace floe {

int32_t LevelEndReward::Pay(Level& level, int32_t starsCollected) {
  int32_t newStars = starsCollected - level.AwardsGiven;
  level.GiveRewards(starsCollected);
  return newStars >= 1 ? kFishPerStar * newStars : 0;
}

}  // namespace floe
