#include "menus/NotificationsHandler.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/io/FileSystem.h"
#include "platform/io/Settings.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/MobileServices.h"
#include "platform/services/Notifications.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

constexpr std::int64_t kTwoHours = 2 * 3600 * Clock::kTicksPerSecond;

class NotificationsHandlerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    SceneRegistry::Global().Register("MainScreen", [] {
      GameObject::Create("NotificationsHandler").AddComponent<NotificationsHandler>();
      GameObject::Create("SceneThing");
    });
    SceneRegistry::Global().Register("Elsewhere", [] { GameObject::Create("Other"); });
  }
  void Launch() { ASSERT_TRUE(engine().LoadSceneNow("MainScreen")); }
  void Relaunch() {
    StopEngine();
    StartEngine();
    Launch();
  }
  static int Frames(float seconds) { return static_cast<int>(seconds / kFrame + 0.5f); }
  int Handlers() const {
    int n = 0;
    for (auto& o : engine_->objects()) n += o && o->GetComponent<NotificationsHandler>();
    return n;
  }
  std::size_t Pending() const { return Notifications::PendingLocalNotifications().size(); }
};

TEST_F(NotificationsHandlerTest, TheFirstLaunchSchedulesTheDailyReminderTwoSecondsAfterStart) {
  Launch();
  Step();  // Start
  EXPECT_TRUE(MobileServices::IsInitialized());
  EXPECT_EQ(Notifications::DataPrivacyConsent(), ConsentStatus::Granted);
  EXPECT_EQ(Pending(), 0u);
  Step(Frames(NotificationsHandler::kSchedulingDelaySeconds) - 1);
  EXPECT_EQ(Pending(), 0u);
  EXPECT_EQ(Settings::GetInt("RepeatigNotificationsSet"), 0);
  std::int64_t due = Clock::NowTicks() + kTwoHours;
  Step();
  ASSERT_EQ(Pending(), 1u);
  EXPECT_EQ(Settings::GetInt("RepeatigNotificationsSet"), 1);
  const ScheduledNotification& reminder = Notifications::PendingLocalNotifications()[0];
  EXPECT_EQ(reminder.content.title, "PLAY NOW!");
  EXPECT_EQ(reminder.content.subtitle, "The penguin misses you");
  EXPECT_EQ(reminder.content.body, "You haven't played in a while. Have another go!");
  EXPECT_EQ(reminder.content.smallIcon, "ic_stat_snowflake");
  EXPECT_EQ(reminder.repeat, NotificationRepeat::EveryDay);
  EXPECT_NEAR(static_cast<double>(reminder.firstDeliveryTicks), static_cast<double>(due),
              static_cast<double>(Clock::kTicksPerSecond) * kFrame);

  auto file = FileSystem::ReadFile((dataDir_ / "notifications.json").string());
  ASSERT_TRUE(file);
  EXPECT_EQ(nlohmann::json::parse(*file)["notifications"][0]["title"], "PLAY NOW!");
}

TEST_F(NotificationsHandlerTest, LaterLaunchesScheduleNothing) {
  Launch();
  Step(Frames(3));
  ASSERT_EQ(Pending(), 1u);
  Relaunch();
  Step(Frames(10));
  EXPECT_EQ(Pending(), 1u);
  EXPECT_TRUE(MobileServices::IsInitialized());  // the runtime is still started each launch
}

TEST_F(NotificationsHandlerTest, ASecondHandlerInALaterSceneRemovesItselfAndOnlyOneStays) {
  Launch();
  Step();
  NotificationsHandler* first = NotificationsHandler::instance;
  ASSERT_NE(first, nullptr);
  SceneManager::LoadScene("Elsewhere");
  Step();
  EXPECT_EQ(NotificationsHandler::instance, first);  // survived the load
  EXPECT_EQ(GameObject::Find("SceneThing"), nullptr);
  SceneManager::LoadScene("MainScreen");
  Step(2);
  EXPECT_EQ(NotificationsHandler::instance, first);
  EXPECT_EQ(Handlers(), 1);
  Step(Frames(5));
  EXPECT_EQ(Pending(), 1u);  // the copy scheduled nothing more
}

TEST_F(NotificationsHandlerTest, QuittingWithinTheTwoSecondsSchedulesTheReminderAtTheNextLaunch) {
  Launch();
  Step(Frames(1));
  Relaunch();
  Step(Frames(3));
  EXPECT_EQ(Pending(), 1u);
  Relaunch();
  Step(Frames(3));
  EXPECT_EQ(Pending(), 1u);
}

TEST_F(NotificationsHandlerTest, TheInstanceIsClearedWhenTheGameEnds) {
  Launch();
  Step();
  EXPECT_NE(NotificationsHandler::instance, nullptr);
  StopEngine();
  EXPECT_EQ(NotificationsHandler::instance, nullptr);
  StartEngine();
}

}  // namespace
}  // namespace floe
