#pragma once
#include "platform/core/RandomGenerator.h"

namespace floe {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  static int Range(int minInclusive, int maxExclusive);
  static float Range(float minInclusive, float maxInclusive);
  static float value();
};

}  // namespace floe
