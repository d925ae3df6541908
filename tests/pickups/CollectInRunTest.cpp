#include <gtest/gtest.h>

#include "menus/EndlessGameUIManager.h"
#include "pickups/Fish.h"
#include "pickups/ICollectible.h"
#include "pickups/PickupRunFixture.h"
#include "pickups/RunTally.h"
#include "progress/GameManager.h"
#include "progress/SaveSystem.h"
#include "run/InGameEvents.h"
#include "run/RunOutcome.h"
#include "run/Temperature.h"

namespace floe::testing {
namespace {

// What the bus announced, and the temperature when the snowflake was announced (listeners see
// a pickup before its effect).
struct Heard {
  std::vector<int> ids;
  std::vector<int> multipliers;
  Temperature* temperature = nullptr;
  int beforeSnowflake = 0;
  void Collected(ICollectible& c) {
    ids.push_back(c.ID());
    multipliers.push_back(Fish::fishMultiplier);
    if (c.ID() == 1 && temperature) beforeSnowflake = temperature->GlobalTemperature();
  }
};

class CollectInRunTest : public PickupRunFixture {
 protected:
  void TearDown() override {
    InGameEvents::OnItemCollected.Unsubscribe(heard_, &Heard::Collected);
    PickupRunFixture::TearDown();
  }
  Heard heard_;
};

// The corridor holds fish at rows 3 and 5, a snowflake at 4, candy at 7 and a star at 9. With
// bands 2 rows long the first fish is met in band 1 (multiplier 2), the second in band 2 (3).
TEST_F(CollectInRunTest, ARunCollectsEachKindAndTheBalancesAndTheSavedFileFollow) {
  WriteSave({.fish = 100, .upgrades = {0, 0, 2, 0, 0, 0}});
  StartRun("pickups");
  auto& temperature = *Named("InGame").GetComponent<Temperature>();
  temperature.minX = 2;
  heard_.temperature = &temperature;
  InGameEvents::OnItemCollected.Subscribe(heard_, &Heard::Collected);
  auto& progress = *GameManager::instance;
  ASSERT_EQ(progress.Fish(), 100);

  StepSeconds(1.1f);
  temperature.SetGlobalTemperature(-20);
  Drag({6, 2}, {4, 2});
  // The snowflake took 10 and the upgrade's 2 (at most one rise may follow in its frame).
  ASSERT_TRUE(StepUntil([&] { return heard_.ids.size() >= 2; }, 10));
  EXPECT_GE(temperature.GlobalTemperature(), heard_.beforeSnowflake - 12);
  EXPECT_LE(temperature.GlobalTemperature(), heard_.beforeSnowflake - 12 + 1);
  bool all = StepUntil([&] { return heard_.ids.size() == 5; }, 10);
  ASSERT_TRUE(all) << heard_.ids.size() << " ended " << RunOutcome::Current().ended.value_or("-");

  EXPECT_EQ(heard_.ids, (std::vector<int>{0, 1, 0, 1000, 11}));
  EXPECT_EQ(heard_.multipliers[0], 2);
  EXPECT_EQ(heard_.multipliers[2], 3);
  EXPECT_EQ(progress.Fish(), 100 + 2 + 3);
  EXPECT_EQ(progress.Candy, 1);
  auto* screen = Named("UIManager").GetComponent<EndlessGameUIManager>();
  EXPECT_EQ(screen->CollectedFish(), 5);
  EXPECT_EQ(RunTally::Totals().snowflakes, 1);
  EXPECT_EQ(RunTally::Totals().candy, 1);
  EXPECT_EQ(RunTally::Totals().stars, 1);
  // Each pickup went with its collection (the next chunk has its own, from row 40).
  for (const char* gone : {"Fish", "Snowflake", "Candy", "Star"}) {
    GameObject* left = GameObject::Find(gone);
    EXPECT_TRUE(!left || left->transform.position().y >= 40) << gone << " is still on the board";
  }

  // The snapped block melts, the run ends without moves and the file keeps what was collected.
  ASSERT_TRUE(StepUntil([] { return RunOutcome::Current().ended.has_value(); }, 20));
  auto saved = SaveSystem::LoadData();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->fish, 105);
  EXPECT_EQ(saved->specialCurrency, 1);
}

TEST_F(CollectInRunTest, TheSnowflakeNeverGoesBelowTheMinimumWhateverTheFileSays) {
  WriteSave({.upgrades = {0, 0, 2'147'483'647, 0, 0, 0}});
  StartRun("pickups");
  auto& temperature = *Named("InGame").GetComponent<Temperature>();
  StepSeconds(1.1f);
  Drag({6, 2}, {4, 2});
  ASSERT_TRUE(StepUntil([&] { return RunTally::Totals().snowflakes == 1; }, 10));
  EXPECT_EQ(temperature.GlobalTemperature(), temperature.MinTemperature());
}

}  // namespace
}  // namespace floe::testing
