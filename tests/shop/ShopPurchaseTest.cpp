#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "progress/SaveSystem.h"
#include "scenes/MenuFixture.h"
#include "shop/ShopUI.h"

namespace floe::testing {
namespace {

// One press of a shop button. For an upgrade, `level` is the upgrade's level; for a
// consumable, its stock. `balance` is the currency the button spends.
struct Purchase {
  const char* name;
  const char* button;  // under the shop's canvas
  bool upgrade;
  int index;  // GameManager::Upgrade or GameManager::Consumable
  bool goldenFish;
  int balance;
  int level;
  int price;
  bool bought;
  int balanceAfter;
  int levelAfter;
};

std::ostream& operator<<(std::ostream& out, const Purchase& p) {
  return out << p.name;
}

constexpr const char* kUpgrades = "Shop/UpgradesTab/UpgradesView/UpgradesContent/";
constexpr const char* kPowerups = "Shop/PowerupsTab/PowerupsView/PowerupsContent/";
using U = GameManager::Upgrade;
using C = GameManager::Consumable;

const Purchase kPurchases[] = {
    // name, button, upgrade, index, golden, balance, level, price, bought, after, level after
    {"ExtraBlockWithExactPrice", "ExtraBlockPack1", false, C::extrablock, false, 200, 3, 200, true,
     0, 4},
    {"ExtraBlockOneFishShort", "ExtraBlockPack1", false, C::extrablock, false, 199, 3, 200, false,
     199, 3},
    {"ExtraBlock35PackAbove99", "ExtraBlockPack35", false, C::extrablock, true, 190, 70, 190, true,
     0, 105},
    // A stock that cannot hold the pack any more is not sold: nothing is taken.
    {"ExtraBlock35PackStockFull", "ExtraBlockPack35", false, C::extrablock, true, 500, 2147483640,
     190, false, 500, 2147483640},
    {"ExtraBlock3PackShort", "ExtraBlockPack3", false, C::extrablock, true, 29, 3, 30, false, 29,
     3},
    {"BombSingleForFish", "BombPack1", false, C::bomb, false, 1000, 3, 600, true, 400, 4},
    {"Bomb24Pack", "BombPack24", false, C::bomb, true, 400, 0, 400, true, 0, 24},
    {"TeleportSingleShort", "TeleportPack1", false, C::teleport, false, 2099, 3, 2100, false, 2099,
     3},
    {"Teleport15Pack", "TeleportPack15", false, C::teleport, true, 600, 3, 580, true, 20, 18},
    {"FirstTemperatureLevel", "TemperatureUpgrade/BuyButton", true, U::temperatureSpeed, false, 100,
     0, 100, true, 0, 1},
    {"TemperatureLevel3Truncated", "TemperatureUpgrade/BuyButton", true, U::temperatureSpeed, false,
     400, 3, 337, true, 63, 4},
    {"TemperatureOneFishShort", "TemperatureUpgrade/BuyButton", true, U::temperatureSpeed, false,
     336, 3, 337, false, 336, 3},
    {"TemperatureAtLevel10", "TemperatureUpgrade/BuyButton", true, U::temperatureSpeed, false,
     100000, 10, 5766, false, 100000, 10},
    {"SnowflakeLastLevel", "SnowflakeUpgrade/BuyButton", true, U::snowflake, false, 3844, 9, 3844,
     true, 0, 10},
    {"FishMagnetLastLevel", "FishMagnetUpgrade/BuyButton", true, U::fishMagnet, false, 10000, 4,
     1012, true, 8988, 5},
    {"FishDoubleAtLevel5", "FishDoubleUpgrade/BuyButton", true, U::fishDouble, false, 10000, 5,
     1518, false, 10000, 5},
    {"TimeFreezeFirstLevel", "TimeFreezeUpgrade/BuyButton", true, U::timeFreeze, false, 250, 0, 200,
     true, 50, 1},
};

class ShopPurchaseTest : public MenuFixture, public ::testing::WithParamInterface<Purchase> {
 protected:
  int Balance() const { return GetParam().goldenFish ? store().GFish() : store().Fish(); }
  int Level() {
    const Purchase& p = GetParam();
    return p.upgrade ? store().GetUpgradeLevels(static_cast<U>(p.index))
                     : store().GetPowerupUses(static_cast<C>(p.index));
  }
};

TEST_P(ShopPurchaseTest, TakesThePriceOnlyForTheItem) {
  const Purchase& p = GetParam();
  Save save;
  (p.goldenFish ? save.gfish : save.fish) = p.balance;
  (p.upgrade ? save.upgrades[static_cast<std::size_t>(p.index)]
             : save.uses[static_cast<std::size_t>(p.index)]) = p.level;
  WriteSave(save);
  StartGame("Shop");
  std::string prefix = p.upgrade ? kUpgrades : kPowerups;
  if (p.upgrade) {
    std::string entry = prefix + std::string(p.button).substr(0, std::string(p.button).find('/'));
    auto* upgrade = Object(entry)->GetComponent<floe::Upgrade>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->cost, p.price);
  } else {
    EXPECT_EQ(Text(prefix + p.button + "/Price/Amount"), std::to_string(p.price));
  }
  // The consumables are on the second tab, opened as a player would.
  if (!p.upgrade) Tap("Shop/TabHeader/PowerupsTabButton");
  ASSERT_TRUE(Active(prefix + p.button));
  std::string fileBefore = SaveFileBytes();
  std::size_t eventsBefore = AnalyticsEvents().size();

  ButtonAt(prefix + p.button).Click();
  Step();

  EXPECT_EQ(Balance(), p.balanceAfter);
  EXPECT_EQ(Level(), p.levelAfter);
  // What the player sees and what the file holds agree with the store.
  std::string counter =
      p.goldenFish ? "Shop/TopBar/GoldenFish/GoldenFishCount" : "Shop/TopBar/Fish/FishCount";
  EXPECT_EQ(Text(counter), std::to_string(p.balanceAfter));
  // The fish tab's count of the same balance, not shown now, is current too.
  std::string tabCount = std::string("Shop/FishTab/FishView/FishContent/") +
                         (p.goldenFish ? "GoldenFishHeader" : "FishHeader") + "/Count";
  EXPECT_EQ(Text(tabCount), std::to_string(p.balanceAfter));
  auto saved = SaveSystem::LoadData();
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(p.goldenFish ? saved->Gfish : saved->fish, p.balanceAfter);
  const auto& stored = p.upgrade ? saved->upgradesLevels : saved->powerupUses;
  EXPECT_EQ(stored.at(static_cast<std::size_t>(p.index)), p.levelAfter);
  if (!p.bought) {
    EXPECT_EQ(SaveFileBytes(), fileBefore) << "a refused purchase changed the file";
  }

  std::vector<std::string> events = AnalyticsEvents();
  if (p.upgrade) {
    bool atCap = p.levelAfter == p.level && p.balance >= p.price;
    // A press below the cap sends its event with the level it leaves, bought or not.
    ASSERT_EQ(events.size(), eventsBefore + (atCap ? 0 : 1));
    if (!atCap) {
      EXPECT_TRUE(events.back().ends_with(" level " + std::to_string(p.levelAfter)))
          << events.back();
    }
  } else {
    EXPECT_EQ(events.size(), eventsBefore);
  }
}

INSTANTIATE_TEST_SUITE_P(Shop, ShopPurchaseTest, ::testing::ValuesIn(kPurchases),
                         [](const auto& info) { return std::string(info.param.name); });

class ShopLabelsTest : public MenuFixture {};

TEST_F(ShopLabelsTest, EveryCountLabelShowsTheWholeStockAndUpgradesShowLevelAndPrice) {
  Save save;
  save.gfish = 400;
  save.uses = {99, 3, 3};
  save.upgrades = {0, 3, 0, 0, 0, 5};
  WriteSave(save);
  StartGame("Shop");
  EXPECT_EQ(Text(std::string(kPowerups) + "ExtraBlockHeader/Count"), "x99");
  EXPECT_EQ(Text(std::string(kUpgrades) + "TemperatureUpgrade/Level"), "Level: 3");
  EXPECT_EQ(Text(std::string(kUpgrades) + "TemperatureUpgrade/BuyButton/Price"), "Upgrade: 337");
  EXPECT_EQ(Text(std::string(kUpgrades) + "TimeFreezeUpgrade/BuyButton/Price"), "Upgrade: Max");
  EXPECT_FALSE(ButtonAt(std::string(kUpgrades) + "TimeFreezeUpgrade/BuyButton").interactable)
      << "a finished upgrade shows a disabled button";
  Tap("Shop/TabHeader/PowerupsTabButton");
  ButtonAt(std::string(kPowerups) + "ExtraBlockPack35").Click();
  EXPECT_EQ(Text(std::string(kPowerups) + "ExtraBlockHeader/Count"), "x134");
  Tap("Shop/TabHeader/UpgradesTabButton");
  ButtonAt(std::string(kUpgrades) + "TemperatureUpgrade/BuyButton").Click();
  EXPECT_EQ(Text(std::string(kUpgrades) + "TemperatureUpgrade/Level"), "Level: 3")
      << "no fish, no level";
}

}  // namespace
}  // namespace floe::testing
