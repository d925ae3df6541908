#include "platform/services/notifications/NotificationSchedule.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/io/FileSystem.h"
#include "platform/log/Debug.h"

namespace floe {
namespace {
struct RepeatInfo {
  NotificationRepeat repeat;
  const char* name;
  std::int64_t periodSeconds;
};
constexpr RepeatInfo kRepeats[] = {
    {NotificationRepeat::None, "None", 0},
    {NotificationRepeat::EveryMinute, "EveryMinute", 60},
    {NotificationRepeat::EveryHour, "EveryHour", 3600},
    {NotificationRepeat::EveryDay, "EveryDay", 86400},
    {NotificationRepeat::EveryWeek, "EveryWeek", 7 * 86400},
};

std::int64_t PeriodTicks(NotificationRepeat repeat) {
  for (auto& r : kRepeats)
    if (r.repeat == repeat) return r.periodSeconds * Clock::kTicksPerSecond;
  return 0;
}

nlohmann::json ToJson(const ScheduledNotification& n) {
  return {{"id", n.id},
          {"title", n.content.title},
          {"subtitle", n.content.subtitle},
          {"body", n.content.body},
          {"smallIcon", n.content.smallIcon},
          {"scheduledAt", n.scheduledAtTicks},
          {"firstDelivery", n.firstDeliveryTicks},
          {"repeat", NotificationSchedule::RepeatName(n.repeat)}};
}

// The last tick of year 9999, the end of the calendar the clock counts in.
constexpr std::int64_t kLastTick = Clock::kLastTick;

// A whole number from `low` to `high`; signed and unsigned JSON numbers alike.
bool InRange(const nlohmann::json& value, std::int64_t low, std::int64_t high) {
  if (value.is_number_unsigned()) {  // every number from 0 up reads as unsigned
    std::uint64_t number = value.get<std::uint64_t>();
    return number <= std::uint64_t(high) && (low <= 0 || number >= std::uint64_t(low));
  }
  if (!value.is_number_integer()) return false;
  std::int64_t number = value.get<std::int64_t>();
  return number >= low && number <= high;
}

std::optional<ScheduledNotification> FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  for (const char* key : {"title", "subtitle", "body", "smallIcon", "repeat"})
    if (!j.contains(key) || !j[key].is_string()) return std::nullopt;
  if (!j.contains("id") || !InRange(j["id"], 1, std::numeric_limits<int>::max() - 1))
    return std::nullopt;
  for (const char* key : {"scheduledAt", "firstDelivery"})
    if (!j.contains(key) || !InRange(j[key], 0, kLastTick)) return std::nullopt;
  auto repeat = NotificationSchedule::RepeatFromName(j["repeat"].get<std::string>());
  if (!repeat) return std::nullopt;
  return ScheduledNotification{j["id"].get<int>(),
                               {j["title"].get<std::string>(), j["subtitle"].get<std::string>(),
                                j["body"].get<std::string>(), j["smallIcon"].get<std::string>()},
                               j["scheduledAt"].get<std::int64_t>(),
                               j["firstDelivery"].get<std::int64_t>(),
                               *repeat};
}
}  // namespace

std::optional<std::int64_t> ScheduledNotification::NextDeliveryFrom(std::int64_t ticks) const {
  if (ticks <= firstDeliveryTicks) return firstDeliveryTicks;
  std::int64_t period = PeriodTicks(repeat);
  if (period == 0) return std::nullopt;
  std::int64_t periods = (ticks - firstDeliveryTicks + period - 1) / period;
  return firstDeliveryTicks + periods * period;
}

const char* NotificationSchedule::RepeatName(NotificationRepeat repeat) {
  for (auto& r : kRepeats)
    if (r.repeat == repeat) return r.name;
  return "None";
}

std::optional<NotificationRepeat> NotificationSchedule::RepeatFromName(const std::string& name) {
  for (auto& r : kRepeats)
    if (name == r.name) return r.repeat;
  return std::nullopt;
}

std::optional<std::vector<ScheduledNotification>> NotificationSchedule::Parse(
    const std::string& text) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (!doc.is_object() || !doc.contains("notifications") || !doc["notifications"].is_array())
    return std::nullopt;
  std::vector<ScheduledNotification> pending;
  for (const auto& entry : doc["notifications"]) {
    auto n = FromJson(entry);
    if (!n) return std::nullopt;
    pending.push_back(*n);
  }
  return pending;
}

std::string NotificationSchedule::ToText(const std::vector<ScheduledNotification>& pending) {
  nlohmann::json list = nlohmann::json::array();
  for (auto& n : pending) list.push_back(ToJson(n));
  nlohmann::json doc = {{"notifications", list}};
  return doc.dump(2) + "\n";
}

void NotificationSchedule::Open(const std::string& filePath) {
  path_ = filePath;
  pending_.clear();
  nextId_ = 1;
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  auto pending = Parse(*content);
  if (!pending) {
    FileSystem::SetAsideBadFile(
        path_, "Notification schedule " + path_ + " is unreadable; starting empty");
    return;
  }
  pending_ = std::move(*pending);
  for (const auto& n : pending_) nextId_ = std::max(nextId_, n.id + 1);
}

int NotificationSchedule::Schedule(const NotificationContent& content, std::chrono::seconds delay,
                                   NotificationRepeat repeat, std::int64_t nowTicks) {
  // A delivery past the calendar's end is due at its last moment, so the file stays readable.
  nowTicks = std::clamp<std::int64_t>(nowTicks, 0, kLastTick);
  std::int64_t seconds = std::max<std::int64_t>(0, delay.count());
  std::int64_t room = kLastTick - nowTicks;
  std::int64_t delayTicks =
      seconds > room / Clock::kTicksPerSecond ? room : seconds * Clock::kTicksPerSecond;
  ScheduledNotification n{nextId_++, content, nowTicks, nowTicks + delayTicks, repeat};
  pending_.push_back(n);
  Persist();
  return n.id;
}

void NotificationSchedule::CancelAll() {
  if (pending_.empty()) return;
  pending_.clear();
  Persist();
}

void NotificationSchedule::Persist() {
  if (path_.empty()) return;
  if (!FileSystem::WriteFileAtomically(path_, ToText(pending_)) && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write the notification schedule " + path_ +
                      "; it is kept in memory only");
  }
}

}  // namespace floe
