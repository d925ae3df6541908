#include "platform/services/Notifications.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {

void Notifications::GrantDataPrivacyConsent() {
  MobileServicesRuntime::Get().GrantNotificationsConsent();
}

ConsentStatus Notifications::DataPrivacyConsent() {
  return MobileServicesRuntime::Get().notificationsConsent();
}

int Notifications::ScheduleLocalNotification(std::chrono::seconds delay,
                                             const NotificationContent& content,
                                             NotificationRepeat repeat) {
  return MobileServicesRuntime::Get().ScheduleNotification(content, delay, repeat);
}

const std::vector<ScheduledNotification>& Notifications::PendingLocalNotifications() {
  return MobileServicesRuntime::Get().notifications().pending();
}

}  // namespace floe
