#include "run/Temperature.h"

#include <algorithm>

#include "character/CharacterController.h"
#include "pickups/Fish.h"
#include "platform/scene/Time.h"
#include "progress/GameManager.h"
#include "run/InGame.h"

namespace floe {

void Temperature::Start() {
  timeFreeze = false;
  globalTemperature = initialTemperature;
  lastUpdateTime = Time::time();
  ingame = gameObject().GetComponent<InGame>();
  if (GameManager::instance)
    temperatureSpeedLevel = GameManager::instance->GetUpgradeLevels(GameManager::temperatureSpeed);
  lastDifficulty = difficulty;
}

float Temperature::CalculateDifficulty(float distance) {
  const float m = static_cast<float>(minX);
  for (int band = 0; band < 4; ++band) {
    if (distance < m * static_cast<float>(band + 1)) {
      difficulty = band;
      return static_cast<float>(band);
    }
  }
  return 3.5f;
}

void Temperature::Update() {
  if (!InGame::playerAlive) return;
  if (!timeFreeze) Rise();
  if (lastDifficulty < difficulty) {
    lastDifficulty = difficulty;
    Fish::AddMultiplier();
  }
}

void Temperature::Rise() {
  CharacterController* player = ingame ? ingame->player.get() : nullptr;
  if (!player) return;
  float band = CalculateDifficulty(player->transform().position().y);
  float interval = CalculateTemperatureTime(band, temperatureSpeedLevel);
  float now = Time::time();
  if (now - lastUpdateTime >= interval && globalTemperature < maxTemperature) {
    globalTemperature += 1;
    lastUpdateTime = now;
  }
}

void Temperature::LowerTemperature(int amount) {
  globalTemperature = std::max(minTemperature, globalTemperature - amount);
}

}  // namespace floe
