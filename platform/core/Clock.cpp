#include "platform/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/scene/Engine.h"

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
  return Engine::HasCurrent() ? Engine::Current().clock().Now() : SystemLocalTicks();
}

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
