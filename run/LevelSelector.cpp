#include "run/LevelSelector.h"

#include <cmath>

#include "character/CharacterController.h"
#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/log/Debug.h"
#include "run/InGame.h"

namespace floe {

void LevelSelector::Awake() {
  if (levels.size() < 2) {
    Debug::LogError("The endless track needs at least two chunk templates, it has " +
                    std::to_string(levels.size()));
    return;
  }
  ready_ = true;
  currentPosition = kFirstChunkAt;
  nextPosition = currentPosition + Vector2{0, static_cast<float>(levelLength)};
  thisLevel = Place(currentPosition);
  nextLevel = Place(nextPosition);
  endOfCurrentLevel = static_cast<int>(std::trunc(currentPosition.y + levelLength));
}

void LevelSelector::Start() {
  game = gameObject().GetComponent<InGame>();
}

int LevelSelector::SelectLevel(int maxLevel) {
  auto ms = (Clock::NowTicks() / Clock::kTicksPerMillisecond) % 1000;
  Random::InitState(static_cast<std::uint64_t>(ms));
  int picked = Random::Range(0, maxLevel + 1);
  // Only a single template could repeat for ever; Awake refuses a track of fewer than two.
  while (picked == currentLevel && maxLevel > 0) picked = Random::Range(0, maxLevel + 1);
  currentLevel = picked;
  return picked;
}

GameObject* LevelSelector::Place(Vector2 at) {
  int index = SelectLevel(static_cast<int>(levels.size()) - 1);
  return Instantiate(levels[static_cast<std::size_t>(index)], {at.x, at.y, 0});
}

void LevelSelector::Update() {
  if (!ready_ || !InGame::playerAlive || !game || !game->player) return;
  float y = game->player->transform().position().y;
  if (y - static_cast<float>(endOfCurrentLevel) >= -0.1f)
    Advance();
  else
    DestroyOldLevelWhenFarEnough(y);
}

void LevelSelector::DestroyOldLevelWhenFarEnough(float y) {
  if (canDestroyLevel && y - currentPosition.y >= 5) {
    GameObject::Destroy(oldLevel.get());
    canDestroyLevel = false;
  }
}

void LevelSelector::Advance() {
  // A chunk still kept from before goes now, so that never more than three exist.
  if (canDestroyLevel && oldLevel) GameObject::Destroy(oldLevel.get());
  oldLevel = thisLevel;
  thisLevel = nextLevel;
  oldPosition = currentPosition;
  currentPosition = nextPosition;
  nextPosition = currentPosition + Vector2{0, static_cast<float>(levelLength)};
  endOfCurrentLevel = static_cast<int>(std::trunc(currentPosition.y + levelLength));
  endOfLevelReached = false;
  nextLevel = Place(nextPosition);
  canDestroyLevel = true;
  DestroyOldLevelWhenFarEnough(game->player->transform().position().y);
}

}  // namespace floe
