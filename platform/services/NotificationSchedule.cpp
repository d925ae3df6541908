#include "platform/services/NotificationSchedule.h"

#include <algorithm>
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

std::optional<ScheduledNotification> FromJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  for (const char* key : {"title", "subtitle", "body", "smallIcon", "repeat"})
    if (!j.contains(key) || !j[key].is_string()) return std::nullopt;
  for (const char* key : {"id", "scheduledAt", "firstDelivery"})
    if (!j.contains(key) || !j[key].is_number_integer()) return std::nullopt;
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

void NotificationSchedule::Open(const std::string& filePath) {
  path_ = filePath;
  pending_.clear();
  nextId_ = 1;
  auto content = FileSystem::ReadFile(path_);
  if (!content) return;
  nlohmann::json doc = nlohmann::json::parse(*content, nullptr, false);
  bool valid = doc.is_object() && doc.contains("notifications") && doc["notifications"].is_array();
  for (std::size_t i = 0; valid && i < doc["notifications"].size(); ++i) {
    auto n = FromJson(doc["notifications"][i]);
    valid = n.has_value();
    if (valid) {
      pending_.push_back(*n);
      nextId_ = std::max(nextId_, n->id + 1);
    }
  }
  if (!valid) {
    pending_.clear();
    nextId_ = 1;
    FileSystem::SetAsideBadFile(
        path_, "Notification schedule " + path_ + " is unreadable; starting empty");
  }
}

int NotificationSchedule::Schedule(const NotificationContent& content, std::chrono::seconds delay,
                                   NotificationRepeat repeat, std::int64_t nowTicks) {
  ScheduledNotification n{
      nextId_++, content, nowTicks,
      nowTicks + std::max<std::int64_t>(0, delay.count()) * Clock::kTicksPerSecond, repeat};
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
  nlohmann::json list = nlohmann::json::array();
  for (auto& n : pending_) list.push_back(ToJson(n));
  nlohmann::json doc = {{"notifications", list}};
  if (!FileSystem::WriteFileAtomically(path_, doc.dump(2) + "\n") && !warnedUnwritable_) {
    warnedUnwritable_ = true;
    Debug::LogWarning("Cannot write the notification schedule " + path_ +
                      "; it is kept in memory only");
  }
}

}  // namespace floe
