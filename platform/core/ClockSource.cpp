#include "platform/core/ClockSource.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace floe {

std::int64_t ClockSource::Now() const {
  return fixed_ ? ticks_ : Clock::SystemLocalTicks();
}

void ClockSource::Advance(double seconds) {
  if (!fixed_) return;
  // Rounded to whole ticks per frame: float frame times (0.02f is a hair under 0.02) must not
  // leave the clock one tick short after a whole second.
  ticks_ += std::llround(seconds * static_cast<double>(Clock::kTicksPerSecond));
}

}  // namespace floe
