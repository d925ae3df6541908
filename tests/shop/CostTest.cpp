#include "shop/Cost.h"

#include <gtest/gtest.h>

namespace floe {
namespace {

struct CostCase {
  const char* name;
  Cost price;
  int32_t cost;
  Cost::Type currency;
};

class CostRead : public ::testing::TestWithParam<CostCase> {};

TEST_P(CostRead, GivesTheFirstAmountSetAndItsCurrency) {
  EXPECT_EQ(GetParam().price.GetCost(), GetParam().cost);
  EXPECT_EQ(GetParam().price.GetCurrency(), GetParam().currency);
}

Cost Mixed() {
  Cost price(Cost::specialCurrency, 7);
  price.GFish(3);
  return price;
}

INSTANTIATE_TEST_SUITE_P(
    Prices, CostRead,
    ::testing::Values(
        CostCase{"Fish", Cost(Cost::fish, 1000), 1000, Cost::fish},
        CostCase{"GoldenFish", Cost(Cost::gFish, 100), 100, Cost::gFish},
        CostCase{"Candy", Cost(Cost::specialCurrency, 300), 300, Cost::specialCurrency},
        // Free: no amount, read as -1 in candy.
        CostCase{"Free", Cost(Cost::fish, 0), -1, Cost::specialCurrency},
        CostCase{"UnknownType", Cost(static_cast<Cost::Type>(3), 50), -1, Cost::specialCurrency},
        CostCase{"GoldenFishBeforeCandy", Mixed(), 3, Cost::gFish}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace floe
