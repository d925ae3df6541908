// A quest as the rotation adds it: its first goal decides, its reward pays fish into the
// progress store, and a restored quest keeps its saved goals ahead of the fresh one.

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "progress/GameManager.h"
#include "quests/CollectGoal.h"
#include "quests/Quest.h"
#include "quests/QuestFixture.h"
#include "quests/QuestKinds.h"

namespace floe::testing {
namespace {

class QuestTest : public QuestFixture {
 protected:
  Quest& Add(const std::string& kind, std::vector<std::shared_ptr<Goal>> saved = {}) {
    return GameObject::Create("Holder").AddComponent<Quest>(*QuestKinds::Find(kind),
                                                            std::move(saved));
  }
};

TEST_F(QuestTest, TheFirstGoalDecidesCompletion) {
  Quest& quest = Add("DistanceQuestMedium");
  quest.Goals.push_back(std::make_shared<CollectGoal>(0, "later", false, 0, 5));
  quest.Goals[0]->Complete();
  quest.CheckGoals();
  EXPECT_TRUE(quest.Completed) << "even with a later goal open";
  Quest& other = Add("DistanceQuestEasy");
  other.Goals.push_back(std::make_shared<CollectGoal>(0, "later", true, 5, 5));
  other.CheckGoals();
  EXPECT_FALSE(other.Completed);
}

TEST_F(QuestTest, TheRewardPaysItsFishAndNothingElse) {
  Start();
  GameManager& store = *GameManager::instance;
  int32_t gfish = store.GFish();
  int32_t fish = store.Fish();
  Quest& quest = Add("CollectFishQuestHard");
  quest.GiveReward();
  EXPECT_EQ(store.Fish(), fish + 500);
  EXPECT_EQ(store.GFish(), gfish);
  EXPECT_TRUE(Logged("Rewarding player"));
  EXPECT_EQ(store.GetPowerupUses(GameManager::extrablock), 3) << "powerup amounts are not paid";
}

TEST_F(QuestTest, ARestoredQuestKeepsItsSavedGoalFirstAndBothCount) {
  auto saved = std::make_shared<CollectGoal>(0, "Collect 25 fish", false, 20, 25);
  Quest& quest = Add("CollectFishQuestEasy", {saved});
  ASSERT_EQ(quest.Goals.size(), 2u);
  EXPECT_EQ(quest.Goals[0], saved);
  EXPECT_EQ(quest.Goals[1]->CurrentAmount(), 0);
  Collect(0, 5);
  quest.CheckGoals();
  EXPECT_EQ(quest.Goals[0]->CurrentAmount(), 25);
  EXPECT_EQ(quest.Goals[1]->CurrentAmount(), 5);
  EXPECT_TRUE(quest.Completed);
  EXPECT_FALSE(quest.Goals[1]->Completed);
}

}  // namespace
}  // namespace floe::testing
