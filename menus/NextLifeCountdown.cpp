#include "menus/NextLifeCountdown.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Clock.h"
#include "progress/GameManager.h"
#include "quests/IUpdateDisplayable.h"

namespace floe {

std::string NextLifeCountdown::TimerText(int32_t lives, int32_t maxLives, uint64_t assignedTicks,
                                         int64_t nowTicks, float msNewLifeTime) {
  if (lives > 4 || lives >= maxLives) return "Full";
  // The store's own arithmetic: unsigned difference, whole milliseconds.
  uint64_t elapsedMs = (static_cast<uint64_t>(nowTicks) - assignedTicks) /
                       static_cast<uint64_t>(Clock::kTicksPerMillisecond);
  double remainingMs = static_cast<double>(msNewLifeTime) - static_cast<double>(elapsedMs);
  // At zero the life is due: the store gives it in this frame's update.
  auto seconds = static_cast<long long>(std::ceil(std::max(0.0, remainingMs) / 1000));
  char text[32];
  std::snprintf(text, sizeof text, "+1 in %lld:%02lld", seconds / 60, seconds % 60);
  return text;
}

void NextLifeCountdown::Update() {
  GameManager* store = GameManager::instance;
  if (!store) return;
  if (store->RegenerateDueLives() && screen) screen->UpdateDisplay();
  if (lives) lives->SetText(std::to_string(store->Lives()));
  if (timer)
    timer->SetText(TimerText(store->Lives(), store->maxLives, store->LivesAssignedTime(),
                             Clock::NowTicks(), store->MsNewLifeTime()));
}

}  // namespace floe
