#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

enum class NotificationRepeat { None, EveryMinute, EveryHour, EveryDay, EveryWeek };

struct NotificationContent {
  std::string title;
  std::string subtitle;
  std::string body;
  std::string smallIcon;  // the Android resource name of the status-bar icon
};

struct ScheduledNotification {
  int id = 0;
  NotificationContent content;
  std::int64_t scheduledAtTicks = 0;
  std::int64_t firstDeliveryTicks = 0;
  NotificationRepeat repeat = NotificationRepeat::None;

  // The first delivery at or after `ticks`; none for a one-off notification already delivered.
  std::optional<std::int64_t> NextDeliveryFrom(std::int64_t ticks) const;
};

// Local notifications as the device would keep them: a schedule, recorded as JSON in the data
// directory and rewritten atomically on every change. Nothing here delivers them; on a phone
// the system does, whether the game runs or not.
class NotificationSchedule {
 public:
  // Reads the file; unreadable content is logged, moved aside and replaced by an empty schedule.
  void Open(const std::string& filePath);
  // Records a notification first due `delay` after `nowTicks`; returns its id.
  int Schedule(const NotificationContent& content, std::chrono::seconds delay,
               NotificationRepeat repeat, std::int64_t nowTicks);
  const std::vector<ScheduledNotification>& pending() const { return pending_; }
  void CancelAll();

  // The notifications a schedule file holds; nothing for a text that is not one. Ids are from
  // 1 to below the largest int and times are tick counts within years 1 to 9999, so nothing
  // read can overflow when the next id or delivery is worked out.
  static std::optional<std::vector<ScheduledNotification>> Parse(const std::string& text);
  // The file's text for these notifications; Parse reads it back as the same.
  static std::string ToText(const std::vector<ScheduledNotification>& pending);

  static const char* RepeatName(NotificationRepeat repeat);
  static std::optional<NotificationRepeat> RepeatFromName(const std::string& name);

 private:
  void Persist();
  std::string path_;
  std::vector<ScheduledNotification> pending_;
  int nextId_ = 1;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
