#include "menus/NotificationsHandler.h"

#include <chrono>

#include "menus/MobileServicesSettings.h"
#include "platform/io/Settings.h"
#include "platform/scene/Singleton.h"
#include "platform/services/MobileServices.h"
#include "platform/services/Notifications.h"

namespace floe {
namespace {
constexpr const char* kTitle = "PLAY NOW!";
constexpr const char* kSubtitle = "The penguin misses you";
constexpr const char* kBody = "You haven't played in a while. Have another go!";
constexpr const char* kSmallIcon = "ic_stat_snowflake";
constexpr std::chrono::seconds kFirstDelivery = std::chrono::hours(2);
}  // namespace

NotificationsHandler::NotificationsHandler() {
  RegisterMessage("ScheduleRepeatingLocalNotificationAfterDelay",
                  &NotificationsHandler::ScheduleRepeatingLocalNotificationAfterDelay);
}

void NotificationsHandler::Start() {
  if (!ClaimSingleton(instance, *this)) return;
  if (!MobileServices::IsInitialized()) MobileServicesSettings::InitializeRuntime();
  Notifications::GrantDataPrivacyConsent();
  if (Settings::GetInt(kScheduledSetting) != 0) return;
  Invoke("ScheduleRepeatingLocalNotificationAfterDelay", kSchedulingDelaySeconds);
}

void NotificationsHandler::OnDestroy() {
  ReleaseSingleton(instance, *this);
}

void NotificationsHandler::ScheduleRepeatingLocalNotificationAfterDelay() {
  int id = Notifications::ScheduleLocalNotification(
      kFirstDelivery, PrepareNotificationContent(kTitle, kSubtitle, kBody),
      NotificationRepeat::EveryDay);
  // Stored only once the reminder is really scheduled: a game that ends within the delay
  // schedules it at its next start instead of never.
  if (id != 0) Settings::SetInt(kScheduledSetting, 1);
}

NotificationContent NotificationsHandler::PrepareNotificationContent(const std::string& title,
                                                                     const std::string& subtitle,
                                                                     const std::string& body) {
  return {title, subtitle, body, kSmallIcon};
}

}  // namespace floe
