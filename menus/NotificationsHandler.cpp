#include "menus/NotificationsHandler.h"

#include <chrono>

#include "platform/MobileServices.h"
#include "platform/Settings.h"
#include "platform/Singleton.h"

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
  if (!MobileServices::IsInitialized()) MobileServices::Init();
  Notifications::GrantDataPrivacyConsent();
  if (Settings::GetInt(kScheduledSetting) != 0) return;
  Invoke("ScheduleRepeatingLocalNotificationAfterDelay", kSchedulingDelaySeconds);
  // Stored at once: a quit within the delay leaves the reminder unscheduled for good.
  Settings::SetInt(kScheduledSetting, 1);
}

void NotificationsHandler::OnDestroy() {
  ReleaseSingleton(instance, *this);
}

void NotificationsHandler::ScheduleRepeatingLocalNotificationAfterDelay() {
  Notifications::ScheduleLocalNotification(kFirstDelivery,
                                           PrepareNotificationContent(kTitle, kSubtitle, kBody),
                                           NotificationRepeat::EveryDay);
}

NotificationContent NotificationsHandler::PrepareNotificationContent(const std::string& title,
                                                                     const std::string& subtitle,
                                                                     const std::string& body) {
  return {title, subtitle, body, kSmallIcon};
}

}  // namespace floe
