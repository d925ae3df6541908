// Goals counting the run's events on the real event bus: what each kind counts, where counting
// stops, and amounts that a player file may carry at the edge of their range.

#include <gtest/gtest.h>

#include <limits>

#include "quests/CollectGoal.h"
#include "quests/DistanceGoal.h"
#include "quests/GamePlayedGoal.h"
#include "quests/IceSnapGoal.h"
#include "quests/PowerupGoal.h"
#include "quests/QuestFixture.h"
#include "quests/TotalDistanceGoal.h"
#include "run/InGameEvents.h"

namespace floe::testing {
namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

template <class G, class... Args>
std::shared_ptr<G> Subscribed(Args&&... args) {
  auto goal = std::make_shared<G>(std::forward<Args>(args)...);
  goal->Init();
  return goal;
}

TEST(GoalTest, ASnowflakeGoalCountsSnowflakesOnly) {
  auto goal = Subscribed<CollectGoal>(1, "Collect 3 snowflakes", false, 0, 3);
  for (int id : {0, 11, 1000}) Collect(id, 5);
  EXPECT_EQ(goal->CurrentAmount(), 0);
  Collect(1, 2);
  EXPECT_EQ(goal->CurrentAmount(), 2);
  EXPECT_FALSE(goal->Completed);
}

struct RunsCase {
  const char* name;
  std::function<std::shared_ptr<Goal>()> make;
  std::vector<int> distances;  // one run each
  std::vector<int> shown;      // the amount after each run
  int completedAtRun;          // 1-based; 0: never
};

void PrintTo(const RunsCase& c, std::ostream* os) {
  *os << c.name;
}

const RunsCase kRunsCases[] = {
    {"DistanceMeasuresSingleRuns",
     [] { return Subscribed<DistanceGoal>("Reach a distance of 60 blocks", false, 0, 60); },
     {40, 30, 75, 100},
     {40, 30, 75, 75},
     3},
    {"TotalDistanceSumsTheRuns",
     [] { return Subscribed<TotalDistanceGoal>("Reach a total", false, 0, 350); },
     {200, 180, 50},
     {200, 380, 380},
     2},
    {"GamesPlayedCountsEveryRunThatEnded",
     [] { return Subscribed<GamePlayedGoal>("Play 3 Game", false, 0, 3); },
     {10, 0, 7, 9},
     {1, 2, 3, 3},
     3},
    {"TotalDistanceStopsAtTheLargestAmountInsteadOfOverflowing",
     [] { return Subscribed<TotalDistanceGoal>("Saved near the top", false, kMax - 5, kMax); },
     {100, 100},
     {kMax, kMax},
     1},
};

class GoalRunsTest : public ::testing::TestWithParam<RunsCase> {};

TEST_P(GoalRunsTest, EachRunEndMovesTheAmountUntilTheRequirement) {
  const RunsCase& c = GetParam();
  std::shared_ptr<Goal> goal = c.make();
  for (size_t run = 0; run < c.distances.size(); ++run) {
    SCOPED_TRACE("run " + std::to_string(run + 1));
    EndRun(c.distances[run]);
    EXPECT_EQ(goal->CurrentAmount(), c.shown[run]);
    EXPECT_EQ(goal->Completed, c.completedAtRun != 0 && int(run) + 1 >= c.completedAtRun);
  }
}

INSTANTIATE_TEST_SUITE_P(Goals, GoalRunsTest, ::testing::ValuesIn(kRunsCases),
                         [](const ::testing::TestParamInfo<RunsCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(GoalTest, CompletedNeverTurnsBackWhateverFollows) {
  auto distance = Subscribed<DistanceGoal>("Reach", false, 0, 60);
  auto snaps = Subscribed<IceSnapGoal>("Snap", false, 0, 2);
  EndRun(60);
  Snap(2);
  ASSERT_TRUE(distance->Completed && snaps->Completed);
  EndRun(0);
  Snap(5);
  Collect(0, 5);
  EXPECT_TRUE(distance->Completed);
  EXPECT_TRUE(snaps->Completed);
  EXPECT_EQ(distance->CurrentAmount(), 60);
  EXPECT_EQ(snaps->CurrentAmount(), 2);
}

// A file may hold an amount already past its requirement, up to the largest int32: counting
// on from there must neither overflow nor change it.
TEST(GoalTest, AnAmountPastTheRequirementStaysAsItIs) {
  auto collect = Subscribed<CollectGoal>(0, "Collect", false, kMax, 25);
  auto snaps = Subscribed<IceSnapGoal>("Snap", false, kMax, 40);
  Collect(0);
  Snap();
  EXPECT_EQ(collect->CurrentAmount(), kMax);
  EXPECT_EQ(snaps->CurrentAmount(), kMax);
  EXPECT_TRUE(collect->Completed) << "evaluated at the next event";
}

TEST(GoalTest, AGoalThatNothingElseHoldsKeepsCountingOnTheBus) {
  std::weak_ptr<Goal> weak;
  {
    auto goal = Subscribed<IceSnapGoal>("Snap", false, 0, 10);
    weak = goal;
  }
  ASSERT_FALSE(weak.expired()) << "the event's list shares the goal's ownership";
  Snap(4);
  EXPECT_EQ(weak.lock()->CurrentAmount(), 4);
}

TEST(GoalTest, APowerupGoalListensToThePowerupEvent) {
  size_t before = InGameEvents::OnPowerupUsed.HandlerCount();
  auto goal = Subscribed<PowerupGoal>(2, "Use 3 powerups", false, 0, 3);
  EXPECT_EQ(InGameEvents::OnPowerupUsed.HandlerCount(), before + 1);
  EXPECT_EQ(goal->PowerupID, 2);
}

}  // namespace
}  // namespace floe::testing
