#include "platform/services/Notifications.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {
namespace {
MobileServicesRuntime& Runtime() {
  return MobileServicesRuntime::Get();
}
}  // namespace

void Notifications::GrantDataPrivacyConsent() {
  Runtime().GrantNotificationsConsent();
}

ConsentStatus Notifications::DataPrivacyConsent() {
  return Runtime().notificationsConsent();
}

int Notifications::ScheduleLocalNotification(std::chrono::seconds delay,
                                             const NotificationContent& content,
                                             NotificationRepeat repeat) {
  return Runtime().ScheduleNotification(content, delay, repeat);
}

const std::vector<ScheduledNotification>& Notifications::PendingLocalNotifications() {
  return Runtime().notifications().pending();
}

}  // namespace floe
