#pragma once
#include <cstdint>

namespace floe {

// The clock source of an engine: the system clock, or a fixed start that advances with the
// frames' unscaled time (deterministic for headless runs and tests).
class ClockSource {
 public:
  std::int64_t Now() const;
  void UseSystem() { fixed_ = false; }
  void UseFixed(std::int64_t ticks) {
    fixed_ = true;
    ticks_ = ticks;
  }
  void Advance(double seconds);
  bool fixed() const { return fixed_; }

 private:
  bool fixed_ = false;
  std::int64_t ticks_ = 0;
};

}  // namespace floe
