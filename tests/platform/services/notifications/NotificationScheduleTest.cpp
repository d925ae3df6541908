/*
 * Checks that local notifications are scheduled, kept in a JSON file across engine runs and given
 * correct delivery times. The first two tests go through the Notifications front end, where Init
 * has to run before anything can be scheduled. The other two work directly on the types beneath
 * it: one asks a ScheduledNotification for its next delivery, the other opens a
 * NotificationSchedule on damaged files. Times are counted in clock ticks throughout, while delays
 * are passed as chrono durations.
 */
#include "platform/services/notifications/NotificationSchedule.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/io/FileSystem.h"
#include "platform/services/MobileServices.h"
#include "platform/services/Notifications.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

using namespace std::chrono_literals;
// Durations in ticks, so that they can be added directly to Clock::NowTicks() and to the stored
// times.
constexpr std::int64_t kHour = 3600 * Clock::kTicksPerSecond;
constexpr std::int64_t kDay = 24 * kHour;

class NotificationScheduleTest : public testing::EngineFixture {
 protected:
  std::string File() const { return (dataDir_ / "notifications.json").string(); }
  NotificationContent Reminder() const { return {"Title", "Sub", "Body", "ic_icon"}; }
};

TEST_F(NotificationScheduleTest, AScheduledNotificationIsRecordedInTheDataDirectory) {
  MobileServices::Init();
  // Read before scheduling: the exact comparisons with now + 2 * kHour hold only while the clock
  // stands still between this line and the call.
  std::int64_t now = Clock::NowTicks();
  int id = Notifications::ScheduleLocalNotification(2h, Reminder(), NotificationRepeat::EveryDay);
  EXPECT_GT(id, 0);

  auto doc = nlohmann::json::parse(*FileSystem::ReadFile(File()));
  ASSERT_EQ(doc["notifications"].size(), 1u);
  auto& n = doc["notifications"][0];
  EXPECT_EQ(n["title"], "Title");
  EXPECT_EQ(n["subtitle"], "Sub");
  EXPECT_EQ(n["body"], "Body");
  EXPECT_EQ(n["smallIcon"], "ic_icon");
  EXPECT_EQ(n["repeat"], "EveryDay");
  EXPECT_EQ(n["firstDelivery"].get<std::int64_t>(), now + 2 * kHour);

  // The restart drops what was held in memory, so the pending entry checked next has to come from
  // the file.
  StopEngine();
  StartEngine();
  const auto& pending = Notifications::PendingLocalNotifications();
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].content.body, "Body");
  EXPECT_EQ(pending[0].firstDeliveryTicks, now + 2 * kHour);
  MobileServices::Init();
  EXPECT_NE(Notifications::ScheduleLocalNotification(1h, Reminder(), NotificationRepeat::None),
            id);  // ids stay unique across runs
}

TEST_F(NotificationScheduleTest, NothingIsScheduledBeforeTheRuntimeIsInitialised) {
  // 0 is the answer for a refused request; an accepted one gets an id above 0.
  EXPECT_EQ(Notifications::ScheduleLocalNotification(2h, Reminder(), NotificationRepeat::EveryDay),
            0);
  EXPECT_TRUE(Notifications::PendingLocalNotifications().empty());
  EXPECT_FALSE(FileSystem::Exists(File()));
}

TEST_F(NotificationScheduleTest, DeliveriesFollowTheFirstDueTimeAndTheRepeat) {
  ScheduledNotification n{1, Reminder(), 0, 10 * kHour, NotificationRepeat::EveryDay};
  struct Case {
    std::int64_t from;
    NotificationRepeat repeat;
    std::optional<std::int64_t> next;
  };
  // The moment asked about counts itself: from exactly 10 h the answer is 10 h, but one tick later
  // the daily repeat gives 34 h. Asked at 11 h, the weekly repeat gives 10 h plus seven days, and
  // a notification without repeat has nothing left.
  const Case cases[] = {
      {0, NotificationRepeat::EveryDay, 10 * kHour},
      {10 * kHour, NotificationRepeat::EveryDay, 10 * kHour},
      {10 * kHour + 1, NotificationRepeat::EveryDay, 10 * kHour + kDay},
      {10 * kHour + 3 * kDay, NotificationRepeat::EveryDay, 10 * kHour + 3 * kDay},
      {11 * kHour, NotificationRepeat::EveryHour, 11 * kHour},
      {11 * kHour, NotificationRepeat::EveryWeek, 10 * kHour + 7 * kDay},
      {11 * kHour, NotificationRepeat::None, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    n.repeat = c.repeat;
    EXPECT_EQ(n.NextDeliveryFrom(c.from), c.next);
  }
}

TEST_F(NotificationScheduleTest, AnUnreadableScheduleIsMovedAsideAndStartsEmpty) {
  // One notification with these id and times (the other members good).
  auto entry = [](const std::string& id, const std::string& at, const std::string& first) {
    return R"({"notifications":[{"id":)" + id +
           R"(,"title":"t","subtitle":"s","body":"b","smallIcon":"i","scheduledAt":)" + at +
           R"(,"firstDelivery":)" + first + R"(,"repeat":"EveryDay"}]})";
  };
  const std::string contents[] = {
      "{",
      R"({"notifications":{}})",
      R"({"notifications":[{"id":1,"title":"t"}]})",
      R"({"notifications":[{"id":1,"title":"t","subtitle":"s","body":"b","smallIcon":"i",)"
      R"("scheduledAt":0,"firstDelivery":0,"repeat":"Sometimes"}]})",
      // Numbers that would overflow the next id or the next delivery once worked out.
      entry("2147483647", "0", "0"),
      entry("0", "0", "0"),
      entry("1", "0", "-9223372036854775808"),
      entry("1", "0", "18446744073709551615"),
      entry("1", "-1", "0"),
      entry("1", "0", "3155378976000000000"),
  };
  for (const std::string& content : contents) {
    SCOPED_TRACE(content);
    ASSERT_TRUE(FileSystem::WriteFileAtomically(File(), content));
    NotificationSchedule schedule;
    schedule.Open(File());
    EXPECT_TRUE(schedule.pending().empty());
    // The rejected file keeps its exact contents under the new name.
    EXPECT_EQ(FileSystem::ReadFile(File() + ".bad"), content);
    // Numbering starts again at 1, whatever id the rejected file held.
    EXPECT_EQ(schedule.Schedule(Reminder(), 1h, NotificationRepeat::None, 0), 1);
    std::filesystem::remove(File() + ".bad");
  }
}

}  // namespace
}  // namespace floe
