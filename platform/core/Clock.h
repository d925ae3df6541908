#pragma once
#include <cstdint>
#include <functional>

namespace floe {

// Local date and time as tick counts: 100 ns since the start of year 1.
class Clock {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMillisecond = 10'000;
  // Ticks of 1970-01-01 00:00:00.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  // Ticks of 9999-12-31 23:59:59.9999999, the calendar's last moment.
  static constexpr std::int64_t kLastTick = 3'155'378'975'999'999'999;

  static std::int64_t NowTicks();
  // The real local clock.
  static std::int64_t SystemLocalTicks();
};

}  // namespace floe
