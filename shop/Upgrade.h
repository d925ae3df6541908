#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"

namespace floe {

// One upgrade entry of the shop: its level, read from the progress store when the component
// is created, and the price of the next level, 1.5 to the power of the level times the base
// cost. Buying a level takes the price in fish from the progress store and saves.
class Upgrade : public Component {
 public:
  // Set in the scene: which GameManager::Upgrade this entry stands for (1 to 5; any other
  // number neither loads nor stores a level), the price at level 0 and the name for the log.
  int32_t upgradeNumber = 0;
  int32_t baseCost = 100;
  std::string upgradeName;
  // The level at which the entry reads "Upgrade: Max".
  int32_t maxLevel = 10;
  int32_t level = 1;
  // The price of the next level, always kept equal to the formula.
  int32_t cost = 0;

  // Loads the level and computes the price.
  void Awake() override;
  // Buys one level when `fishAmount` covers the price and the progress store takes it.
  void LevelUpgrade(int32_t fishAmount);

  // The price formula: 1.5^level x baseCost in single precision, truncated toward zero, held
  // between 0 and the largest 32-bit price (a level edited into a save file cannot overflow).
  static int32_t PriceAt(int32_t level, int32_t baseCost);

 private:
  void CalculateCost();
  bool StoresLevel() const { return upgradeNumber >= 1 && upgradeNumber <= 5; }
};

}  // namespace floe
