#pragma once
#include <cstdint>

namespace floe {

// The run's fish multiplier, shared by every fish: each fish collected counts this many times.
// It rises by one at each new distance band and is held doubled while a fish doubler is on.
// Every run resets it at its start. (The fish pickup itself joins this class with the pickups.)
class Fish {
 public:
  static inline int32_t fishMultiplier = 1;
  static inline bool doubleFish = false;

  // One step up; while doubled, the undoubled value rises by one and stays doubled.
  static void AddMultiplier();
  static void DoubleFish();
  static void ResetDoubleFish();
  static void ResetMultiplier() { fishMultiplier = 1; }
};

}  // namespace floe
