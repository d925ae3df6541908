#include "platform/core/Random.h"
#include "platform/core/Installed.h"

namespace floe {
void Random::InitState(std::uint64_t seed) {
  Installed<RandomGenerator>::Get().Seed(seed);
}

int Random::Range(int a, int b) {
  return Installed<RandomGenerator>::Get().Range(a, b);
}

float Random::Range(float a, float b) {
  return Installed<RandomGenerator>::Get().Range(a, b);
}

float Random::value() {
  return Installed<RandomGenerator>::Get().Value();
}

}  // namespace floe
