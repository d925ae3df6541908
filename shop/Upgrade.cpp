#include "shop/Upgrade.h"

#include <cmath>
#include <limits>

#include "platform/log/Debug.h"
#include "progress/GameManager.h"
#include "progress/SaveSystem.h"

namespace floe {

int32_t Upgrade::PriceAt(int32_t level, int32_t baseCost) {
  float price = std::pow(1.5f, static_cast<float>(level)) * static_cast<float>(baseCost);
  // 2^31 is the first float above every 32-bit price; NaN cannot arise from finite factors.
  constexpr float kCeiling = 2147483648.0f;
  if (!(price < kCeiling)) return std::numeric_limits<int32_t>::max();
  if (price <= 0) return 0;
  return static_cast<int32_t>(price);
}

void Upgrade::Awake() {
  // The file is read (and written with defaults when missing) before the level is taken.
  SaveSystem::LoadData();
  if (StoresLevel() && GameManager::instance)
    level =
        GameManager::instance->GetUpgradeLevels(static_cast<GameManager::Upgrade>(upgradeNumber));
  CalculateCost();
}

void Upgrade::CalculateCost() {
  Debug::Log(upgradeName + ": " + std::to_string(level));
  cost = PriceAt(level, baseCost);
}

void Upgrade::LevelUpgrade(int32_t fishAmount) {
  GameManager* store = GameManager::instance;
  if (fishAmount < cost || !store || level == std::numeric_limits<int32_t>::max()) return;
  // The level rises only when the store really took the price, so a caller that passes more
  // fish than the player holds never gets a level for nothing.
  int32_t before = store->Fish();
  store->RemoveFish(cost);
  if (store->Fish() != before - cost) return;
  level += 1;
  CalculateCost();
  if (StoresLevel())
    store->SetUpgradeLevels(static_cast<GameManager::Upgrade>(upgradeNumber), level);
  store->SaveProgress();
}

}  // namespace floe
