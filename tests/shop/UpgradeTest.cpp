#include "shop/Upgrade.h"

#include <gtest/gtest.h>

#include <limits>

#include "progress/GameManager.h"
#include "progress/SaveSystem.h"
#include "shop/ShopUI.h"
#include "support/EngineFixture.h"

namespace floe::testing {
namespace {

struct Price {
  int32_t level;
  int32_t baseCost;
  int32_t price;
};

class UpgradePriceTest : public ::testing::TestWithParam<Price> {};

TEST_P(UpgradePriceTest, IsOnePointFiveToTheLevelTimesTheBaseTruncated) {
  EXPECT_EQ(Upgrade::PriceAt(GetParam().level, GetParam().baseCost), GetParam().price);
}

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
INSTANTIATE_TEST_SUITE_P(
    Levels, UpgradePriceTest,
    ::testing::Values(Price{0, 100, 100}, Price{1, 100, 150}, Price{2, 100, 225},
                      Price{3, 100, 337}, Price{4, 100, 506}, Price{5, 100, 759},
                      Price{6, 100, 1139}, Price{7, 100, 1708}, Price{8, 100, 2562},
                      Price{9, 100, 3844}, Price{10, 100, 5766}, Price{4, 200, 1012},
                      // Levels edited into a save file: the price stays a price.
                      Price{47, 100, kMax}, Price{1000, 100, kMax}, Price{kMax, 100, kMax},
                      Price{-1, 100, 66}, Price{-1000, 100, 0}, Price{3, -100, 0}),
    [](const auto& info) {
      std::string level = std::to_string(info.param.level);
      std::string base = std::to_string(info.param.baseCost);
      for (std::string* s : {&level, &base})
        if ((*s)[0] == '-') s->replace(0, 1, "minus");
      return "Level" + level + "Base" + base;
    });

class UpgradeEntryTest : public EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameManager::CreateObject();
    engine().FlushAwake();
  }
  Upgrade& AddEntry(int number, int level) {
    GameManager::instance->SetUpgradeLevels(static_cast<GameManager::Upgrade>(number), level);
    GameObject& object = GameObject::Create("Entry");
    auto& entry = object.AddComponent<Upgrade>();
    entry.upgradeNumber = number;
    entry.upgradeName = "Entry";
    engine().FlushAwake();
    return entry;
  }
};

TEST_F(UpgradeEntryTest, ALevelIsNeverGivenForFishThePlayerDoesNotHave) {
  GameManager::instance->AddFish(50);
  Upgrade& entry = AddEntry(GameManager::temperatureSpeed, 0);
  entry.LevelUpgrade(1000);  // a caller that claims more fish than there are
  EXPECT_EQ(entry.level, 0);
  EXPECT_EQ(GameManager::instance->Fish(), 50);
  EXPECT_EQ(GameManager::instance->GetUpgradeLevels(GameManager::temperatureSpeed), 0);
}

TEST_F(UpgradeEntryTest, AnEntryOutsideTheFiveKeepsItsOwnLevelAndStoresNothing) {
  GameManager::instance->AddFish(500);
  Upgrade& entry = AddEntry(GameManager::scoreMultiplier, 4);
  EXPECT_EQ(entry.level, 1) << "the score multiplier is not loaded";
  EXPECT_EQ(entry.cost, 150);
  entry.LevelUpgrade(GameManager::instance->Fish());
  EXPECT_EQ(entry.level, 2);
  EXPECT_EQ(GameManager::instance->Fish(), 350);
  EXPECT_EQ(GameManager::instance->GetUpgradeLevels(GameManager::scoreMultiplier), 4);
}

TEST_F(UpgradeEntryTest, AShopWithTooFewEntriesOrLabelsSaysWhatIsMissingAndNeverCrashes) {
  auto& shop = GameObject::Create("ShopUI").AddComponent<ShopUI>();
  shop.upgrades.push_back(&AddEntry(GameManager::scoreMultiplier, 0));
  shop.upgrades.push_back(&AddEntry(GameManager::temperatureSpeed, 0));
  EXPECT_NE(shop.MissingParts().find("2 upgrade entries"), std::string::npos)
      << shop.MissingParts();
  shop.UpgradeTimeFreeze();  // position 5 is not there
  EXPECT_TRUE(Logged("The shop has no upgrade entry 5"));
  while (shop.upgrades.size() < ShopUI::kUpgradeEntries)
    shop.upgrades.push_back(&AddEntry(GameManager::snowflake, 0));
  EXPECT_NE(shop.MissingParts().find("fewer than two labels"), std::string::npos)
      << shop.MissingParts();
}

}  // namespace
}  // namespace floe::testing
