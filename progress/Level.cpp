#include "progress/Level.h"

#include <algorithm>

namespace floe {

Level::Level(int32_t id, std::optional<std::string> levelName, bool completed, int32_t stars,
             bool locked)
    : ID(id),
      LevelName(std::move(levelName)),
      Completed(completed),
      Stars(stars),
      Locked(locked),
      AwardsGiven(stars > 0 ? stars : 0) {}

void Level::Complete(int32_t stars) {
  if (Stars < stars) {
    Completed = true;
    Stars = stars;
  }
}

void Level::GiveRewards(int32_t stars) {
  AwardsGiven = std::max(AwardsGiven, stars);
}

}  // namespace floe
