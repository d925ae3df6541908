#include "pickups/Fish.h"

#include <gtest/gtest.h>

namespace floe {
namespace {

class FishMultiplierTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Fish::ResetDoubleFish();
    Fish::ResetMultiplier();
  }
};

TEST_F(FishMultiplierTest, ADoublerHoldsTheRiseDoubledAndEndsHalved) {
  Fish::AddMultiplier();
  Fish::AddMultiplier();
  EXPECT_EQ(Fish::fishMultiplier, 3);
  Fish::DoubleFish();
  EXPECT_EQ(Fish::fishMultiplier, 6);
  Fish::AddMultiplier();
  EXPECT_EQ(Fish::fishMultiplier, 8);
  Fish::ResetDoubleFish();
  EXPECT_EQ(Fish::fishMultiplier, 4);
  EXPECT_FALSE(Fish::doubleFish);
}

TEST_F(FishMultiplierTest, TwoDoublersEndOneAfterTheOther) {
  Fish::AddMultiplier();
  Fish::AddMultiplier();
  Fish::DoubleFish();
  Fish::DoubleFish();
  EXPECT_EQ(Fish::fishMultiplier, 12);
  Fish::ResetDoubleFish();
  EXPECT_EQ(Fish::fishMultiplier, 6);
  Fish::ResetDoubleFish();
  EXPECT_EQ(Fish::fishMultiplier, 3);
}

TEST_F(FishMultiplierTest, ARunStartsUndoubledAtOne) {
  Fish::DoubleFish();
  Fish::AddMultiplier();
  Fish::ResetDoubleFish();
  Fish::ResetMultiplier();
  EXPECT_EQ(Fish::fishMultiplier, 1);
  EXPECT_FALSE(Fish::doubleFish);
}

}  // namespace
}  // namespace floe
