#pragma once
#include <cstdint>

namespace floe {

// A price in one of the three currencies: fish, golden fish or candy. A price normally has
// exactly one non-zero amount; a price with none is free.
class Cost {
 public:
  enum Type : int32_t { fish = 0, gFish = 1, specialCurrency = 2 };

  Cost() = default;
  // Sets the amount of `type` to `value`; a type outside the three leaves the price free.
  Cost(Type type, int32_t value);

  int32_t Fish() const { return fish_; }
  void Fish(int32_t value) { fish_ = value; }
  int32_t GFish() const { return gFish_; }
  void GFish(int32_t value) { gFish_ = value; }
  int32_t SpecialCurrency() const { return specialCurrency_; }
  void SpecialCurrency(int32_t value) { specialCurrency_ = value; }

  // The first non-zero amount of fish, golden fish and candy, in that order; -1 when free.
  int32_t GetCost() const;
  // The currency of the first non-zero amount; candy for a free price.
  Type GetCurrency() const;

 private:
  int32_t fish_ = 0;
  int32_t gFish_ = 0;
  int32_t specialCurrency_ = 0;
};

}  // namespace floe
