// The reminder schedule file over arbitrary text: every input gives notifications or is
// refused, never a crash, a hang or unbounded memory. What is read writes back to the same
// schedule, and working out the next delivery of each overflows at no time of the calendar.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/notifications/NotificationSchedule.h"

namespace {

// The first and last ticks of the calendar the clock counts in (years 1 to 9999).
constexpr std::int64_t kTimes[] = {0, 1, 638'700'000'000'000'000, 3'155'378'975'999'999'999};

bool Same(const floe::ScheduledNotification& a, const floe::ScheduledNotification& b) {
  return a.id == b.id && a.content.title == b.content.title &&
         a.content.subtitle == b.content.subtitle && a.content.body == b.content.body &&
         a.content.smallIcon == b.content.smallIcon && a.scheduledAtTicks == b.scheduledAtTicks &&
         a.firstDeliveryTicks == b.firstDeliveryTicks && a.repeat == b.repeat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::NotificationSchedule;
  std::string text(reinterpret_cast<const char*>(data), size);
  auto pending = NotificationSchedule::Parse(text);
  if (!pending) return 0;
  auto again = NotificationSchedule::Parse(NotificationSchedule::ToText(*pending));
  bool same = again && again->size() == pending->size();
  for (size_t i = 0; same && i < pending->size(); ++i) same = Same((*again)[i], (*pending)[i]);
  if (!same) {
    std::fprintf(stderr, "a schedule written back does not read as the same\n");
    std::abort();
  }
  for (const auto& notification : *pending) {
    for (std::int64_t now : kTimes) {
      auto next = notification.NextDeliveryFrom(now);
      if (next && *next < now) {
        std::fprintf(stderr, "a next delivery before the time asked about\n");
        std::abort();
      }
    }
  }
  return 0;
}
