// The eighteen quest kinds: each one's texts, goal and reward as the game promises them, and
// each one's goal counted from its own event on the real event bus and from no other.

#include <gtest/gtest.h>

#include "platform/scene/GameObject.h"
#include "quests/CollectGoal.h"
#include "quests/Quest.h"
#include "quests/QuestFixture.h"
#include "quests/QuestKinds.h"

namespace floe::testing {
namespace {

struct KindRow {
  const char* name;
  const char* description;
  const char* goalClass;
  const char* goalDescription;
  int32_t required;
  int32_t collectibleID;  // -1: not a collect goal
  int32_t rewardFish;
};

const KindRow kRows[] = {
    {"CollectFishQuestEasy", "Collect 25 fish", "CollectGoal", "Collect 25 fish", 25, 0, 100},
    {"CollectFishQuestMedium", "Collect 50 fish", "CollectGoal", "Collect 50 fish", 50, 0, 225},
    {"CollectFishQuestHard", "Collect 100 fish", "CollectGoal", "Collect 100 fish", 100, 0, 500},
    {"CollectSnowflakeQuestEasy", "Collect 3 snowflakes", "CollectGoal", "Collect 3 snowflakes", 3,
     1, 100},
    {"CollectSnowflakeQuestMedium", "Collect 7 snowflakes", "CollectGoal", "Collect 7 snowflakes",
     7, 1, 225},
    {"CollectSnowflakeQuestHard", "Collect 12 snowflakes", "CollectGoal", "Collect 12 snowflakes",
     12, 1, 500},
    {"DistanceQuestEasy", "Reach a distance of 60 blocks", "DistanceGoal",
     "Reach a distance of 60 blocks", 60, -1, 100},
    {"DistanceQuestMedium", "Reach a distance of 150 blocks", "DistanceGoal",
     "Reach a distance of 150 blocks", 150, -1, 275},
    {"DistanceQuestHard", "Reach a distance of 320 blocks", "DistanceGoal",
     "Reach a distance of 320 blocks", 320, -1, 650},
    {"IceSnapQuestEasy", "Snap 40 ice blocks", "IceSnapGoal", "Snap 40 ice blocks", 40, -1, 150},
    {"IceSnapQuestMedium", "Snap 100 ice blocks", "IceSnapGoal", "Snap 100 ice blocks", 100, -1,
     350},
    {"IceSnapQuestHard", "Snap 180 ice blocks", "IceSnapGoal", "Snap 180 ice blocks", 180, -1, 750},
    {"PlayGamesQuestEasy", "Play 1 game", "GamePlayedGoal", "Play 1 Game", 1, -1, 100},
    {"PlayGamesQuestMedium", "Play 3 game", "GamePlayedGoal", "Play 3 Game", 3, -1, 225},
    {"PlayGamesQuestHard", "Play 5 game", "GamePlayedGoal", "Play 5 Game", 5, -1, 500},
    {"TotalDistanceQuestEasy", "Reach a total distance of 350 blocks", "TotalDistanceGoal",
     "Reach a total distance of 350 blocks", 350, -1, 175},
    {"TotalDistanceQuestMedium", "Reach a total distance of 750 blocks", "TotalDistanceGoal",
     "Reach a total distance of 750 blocks", 750, -1, 375},
    {"TotalDistanceQuestHard", "Reach a total distance of 1600 blocks", "TotalDistanceGoal",
     "Reach a total distance of 1600 blocks", 1600, -1, 800},
};

void PrintTo(const KindRow& row, std::ostream* os) {
  *os << row.name;
}

class QuestKindTest : public QuestFixture, public ::testing::WithParamInterface<KindRow> {
 protected:
  // A quest of the row's kind as the rotation adds it, on an object of its own.
  Quest& AddQuest() {
    const QuestKind* kind = QuestKinds::Find(GetParam().name);
    EXPECT_NE(kind, nullptr);
    return GameObject::Create("Quests").AddComponent<Quest>(*kind);
  }
  // Raises every event of a run except the one the row's goal counts.
  void RaiseTheOthers() {
    const KindRow& row = GetParam();
    std::string goal = row.goalClass;
    for (int id : {0, 1, 11, 1000})
      if (id != row.collectibleID) Collect(id, 3);
    if (goal != "IceSnapGoal") Snap(3);
    if (goal != "DistanceGoal" && goal != "TotalDistanceGoal" && goal != "GamePlayedGoal")
      EndRun(5000);
  }
  // Brings the goal to one short of its requirement, through its own event.
  void RaiseAllButOne() {
    const KindRow& row = GetParam();
    std::string goal = row.goalClass;
    if (goal == "CollectGoal") Collect(row.collectibleID, row.required - 1);
    if (goal == "IceSnapGoal") Snap(row.required - 1);
    if (goal == "DistanceGoal" || goal == "TotalDistanceGoal") EndRun(row.required - 1);
    if (goal == "GamePlayedGoal")
      for (int i = 1; i < row.required; ++i) EndRun(0);
  }
  void RaiseTheLastOne() {
    const KindRow& row = GetParam();
    std::string goal = row.goalClass;
    if (goal == "CollectGoal") Collect(row.collectibleID);
    if (goal == "IceSnapGoal") Snap();
    if (goal == "DistanceGoal") EndRun(row.required);
    if (goal == "TotalDistanceGoal") EndRun(1);
    if (goal == "GamePlayedGoal") EndRun(0);
  }
};

TEST_P(QuestKindTest, IsSetUpAsWritten) {
  const KindRow& row = GetParam();
  Quest& quest = AddQuest();
  EXPECT_EQ(quest.QuestName, row.name);
  EXPECT_EQ(quest.Description, row.description);
  EXPECT_EQ(quest.Reward->Fish, row.rewardFish);
  EXPECT_EQ(quest.Reward->GFish, 0);
  EXPECT_EQ(quest.Reward->Powerups, std::vector<int32_t>(3, 0));
  EXPECT_FALSE(quest.Completed);
  ASSERT_EQ(quest.Goals.size(), 1u);
  const Goal& goal = *quest.Goals[0];
  EXPECT_STREQ(goal.ClassName(), row.goalClass);
  EXPECT_EQ(goal.Description, row.goalDescription);
  EXPECT_EQ(goal.RequiredAmount, row.required);
  EXPECT_EQ(goal.CurrentAmount(), 0);
  EXPECT_FALSE(goal.Completed);
  if (auto* collect = dynamic_cast<const CollectGoal*>(&goal))
    EXPECT_EQ(collect->CollectibleID, row.collectibleID);
  else
    EXPECT_EQ(row.collectibleID, -1) << "a collect quest without a collect goal";
}

TEST_P(QuestKindTest, CountsItsOwnEventOnlyAndCompletesAtTheRequirement) {
  const KindRow& row = GetParam();
  Quest& quest = AddQuest();
  const Goal& goal = *quest.Goals[0];
  RaiseTheOthers();
  EXPECT_EQ(goal.CurrentAmount(), 0) << "counted another event";
  RaiseAllButOne();
  quest.CheckGoals();
  EXPECT_EQ(goal.CurrentAmount(), row.required - 1);
  EXPECT_FALSE(quest.Completed);
  RaiseTheLastOne();
  quest.CheckGoals();
  EXPECT_EQ(goal.CurrentAmount(), row.required);
  EXPECT_TRUE(quest.Completed);
  RaiseTheLastOne();
  RaiseTheOthers();
  EXPECT_EQ(goal.CurrentAmount(), row.required) << "counting goes on after the requirement";
  EXPECT_TRUE(goal.Completed);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, QuestKindTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<KindRow>& info) {
                           return std::string(info.param.name);
                         });

TEST(QuestKindsTest, TheRegistryHoldsTheEighteenKindsInTableOrder) {
  ASSERT_EQ(QuestKinds::All().size(), std::size(kRows));
  for (size_t i = 0; i < std::size(kRows); ++i) EXPECT_EQ(QuestKinds::All()[i].name, kRows[i].name);
  EXPECT_EQ(QuestKinds::Find("CollectFishQuest"), nullptr) << "names match exactly";
  EXPECT_EQ(QuestKinds::Find("collectfishquesteasy"), nullptr);
}

}  // namespace
}  // namespace floe::testing
