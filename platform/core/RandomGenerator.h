#pragma once
#include <cstdint>
#include <random>

namespace floe {

// The shared random generator; deterministic for a given seed on every platform (it does not
// use the standard library's implementation-defined distributions).
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 1) { Seed(seed); }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  // Integer in [minInclusive, maxExclusive); returns min when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  float Range(float minInclusive, float maxInclusive);
  float Value();  // [0, 1]

 private:
  std::mt19937_64 engine_;
};

}  // namespace floe
