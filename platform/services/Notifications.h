#pragma once
#include <chrono>
#include <vector>

#include "platform/services/adverts/AdvertisingService.h"
#include "platform/services/notifications/NotificationSchedule.h"

namespace floe {

// Local notifications (the daily reminder) and the consent they need.
class Notifications {
 public:
  static void GrantDataPrivacyConsent();
  static ConsentStatus DataPrivacyConsent();
  // Returns the notification's id, or 0 when the runtime is not initialised.
  static int ScheduleLocalNotification(std::chrono::seconds delay,
                                       const NotificationContent& content,
                                       NotificationRepeat repeat);
  static const std::vector<ScheduledNotification>& PendingLocalNotifications();
};

}  // namespace floe
