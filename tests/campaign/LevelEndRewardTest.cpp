// The stars a level pays for and the record of them, finish after finish.

#include "campaign/LevelEndReward.h"

#include <gtest/gtest.h>

#include <vector>

namespace floe {
namespace {

struct Finishes {
  const char* name;
  std::vector<int32_t> stars;    // stars collected at each finish
  std::vector<int32_t> bonuses;  // fish paid at each
  int32_t awardsAfter;
};

class LevelEndRewardTest : public ::testing::TestWithParam<Finishes> {};

TEST_P(LevelEndRewardTest, OnlyStarsNotYetPaidForArePaid) {
  const Finishes& f = GetParam();
  Level level(5, "Level5", false, 0, false);
  std::vector<int32_t> paid;
  for (int32_t stars : f.stars) {
    level.Complete(stars);
    paid.push_back(LevelEndReward::Pay(level, stars));
  }
  EXPECT_EQ(paid, f.bonuses);
  EXPECT_EQ(level.AwardsGiven, f.awardsAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, LevelEndRewardTest,
    ::testing::Values(Finishes{"TwoThenThreeThenThree", {2, 3, 3}, {100, 50, 0}, 3},
                      Finishes{"ThreeThenFewer", {3, 1, 2}, {150, 0, 0}, 3},
                      Finishes{"NoStars", {0, 0}, {0, 0}, 0},
                      Finishes{"OneAtATime", {1, 2, 3}, {50, 50, 50}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEndRewardTest, StarsStoredBeforeRewardsWereKeptCountAsPaid) {
  // A level built with stars (an older campaign's record) has them already rewarded.
  Level level(7, "Level7", true, 2, false);
  EXPECT_EQ(LevelEndReward::Pay(level, 2), 0);
  EXPECT_EQ(LevelEndReward::Pay(level, 3), 50);
}

}  // namespace
}  // namespace floe
