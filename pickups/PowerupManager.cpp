#include "pickups/PowerupManager.h"

#include <array>

#include "pickups/Fish.h"
#include "platform/physics/Collider2D.h"
#include "progress/GameManager.h"
#include "run/Temperature.h"

namespace floe {
namespace {
// Index 0 is every level outside 1 to 5, level 0 included.
constexpr std::array<float, 6> kMagnetRadius = {1.5f, 2.5f, 3.5f, 4.5f, 5.5f, 6.0f};
constexpr std::array<float, 6> kMagnetTimer = {20, 28, 36, 44, 52, 60};
constexpr std::array<float, 6> kTimeFreezeTimer = {10, 14, 18, 22, 26, 30};

float ByLevel(const std::array<float, 6>& table, int level) {
  return level >= 1 && level <= 5 ? table[static_cast<std::size_t>(level)] : table[0];
}

int Level(GameManager::Upgrade upgrade) {
  return GameManager::instance ? GameManager::instance->GetUpgradeLevels(upgrade) : 0;
}
}  // namespace

PowerupManager::PowerupManager() {
  RegisterMessage("DeactivateMagnet", &PowerupManager::DeactivateMagnet);
  RegisterMessage("DeactivateFishDoubler", &PowerupManager::DeactivateFishDoubler);
  RegisterMessage("DeactivateTimeFreeze", &PowerupManager::DeactivateTimeFreeze);
}

float PowerupManager::CalculateMagnetRadius(int level) {
  return ByLevel(kMagnetRadius, level);
}
float PowerupManager::CalculateMagnetTimer(int level) {
  return ByLevel(kMagnetTimer, level);
}
// The doubler lasts as long as the magnet.
float PowerupManager::CalculateFishDoublerTimer(int level) {
  return ByLevel(kMagnetTimer, level);
}
float PowerupManager::CalculateTimeFreezeTimer(int level) {
  return ByLevel(kTimeFreezeTimer, level);
}

void PowerupManager::Start() {
  fishMagnetLevel = Level(GameManager::fishMagnet);
  fishDoublerLevel = Level(GameManager::fishDouble);
  timeFreezeLevel = Level(GameManager::timeFreeze);
  magnetRadius = CalculateMagnetRadius(fishMagnetLevel);
  magnetTimer = CalculateMagnetTimer(fishMagnetLevel);
  fishDoublerTimer = CalculateFishDoublerTimer(fishDoublerLevel);
  timeFreezeTimer = CalculateTimeFreezeTimer(timeFreezeLevel);
}

void PowerupManager::SetMagnetRadius(float radius) {
  if (!fishMagnet) return;
  if (auto* circle = fishMagnet->GetComponent<CircleCollider2D>()) circle->SetRadius(radius);
}

void PowerupManager::UseFishMagnet() {
  SetMagnetRadius(magnetRadius);
  if (fishMagnet) fishMagnet->SetActive(true);
  Invoke("DeactivateMagnet", magnetTimer);
}

void PowerupManager::DeactivateMagnet() {
  SetMagnetRadius(kRestingMagnetRadius);
}

void PowerupManager::UseFishDoubler() {
  Fish::DoubleFish();
  Invoke("DeactivateFishDoubler", fishDoublerTimer);
}

void PowerupManager::DeactivateFishDoubler() {
  Fish::ResetDoubleFish();
}

void PowerupManager::UseTimeFreeze() {
  Temperature::timeFreeze = true;
  Invoke("DeactivateTimeFreeze", timeFreezeTimer);
}

void PowerupManager::DeactivateTimeFreeze() {
  Temperature::timeFreeze = false;
}

float PowerupManager::GetPowerupTimer(int powerup) const {
  switch (powerup) {
    case magnet:
      return magnetTimer;
    case fishDoubler:
      return fishDoublerTimer;
    case timeFreeze:
      return timeFreezeTimer;
    default:
      return 0;
  }
}

}  // namespace floe
