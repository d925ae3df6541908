#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/notifications/NotificationSchedule.h"

namespace floe {

// Schedules the daily reminder once in the life of the installation, two hours after the
// first start. Long-lived: the first handler is `instance` and survives scene loads; a copy
// met in a later scene removes itself.
class NotificationsHandler : public Component {
 public:
  static constexpr const char* kScheduledSetting = "RepeatigNotificationsSet";
  static constexpr float kSchedulingDelaySeconds = 2;
  static inline NotificationsHandler* instance = nullptr;

  NotificationsHandler();
  void Start() override;
  void OnDestroy() override;

 private:
  void ScheduleRepeatingLocalNotificationAfterDelay();
  NotificationContent PrepareNotificationContent(const std::string& title,
                                                 const std::string& subtitle,
                                                 const std::string& body);
};

}  // namespace floe
