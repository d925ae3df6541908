#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/core/ClockSource.h"
#include "platform/core/Installed.h"

namespace floe {

std::int64_t Clock::SystemLocalTicks() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto micros = duration_cast<microseconds>(now.time_since_epoch()).count() % 1'000'000;
  std::int64_t localSeconds = static_cast<std::int64_t>(seconds) + local.tm_gmtoff;
  return kUnixEpochTicks + localSeconds * kTicksPerSecond + micros * 10;
}

std::int64_t Clock::NowTicks() {
  return Installed<ClockSource>::Has() ? Installed<ClockSource>::Get().Now() : SystemLocalTicks();
}

}  // namespace floe
