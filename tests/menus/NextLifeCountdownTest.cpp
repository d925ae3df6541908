#include "menus/NextLifeCountdown.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/io/Settings.h"
#include "scenes/MenuFixture.h"

namespace floe::testing {
namespace {

constexpr int64_t kNow = 638'700'000'000'000'000;
constexpr int64_t kSecond = Clock::kTicksPerSecond;

struct Countdown {
  const char* name;
  int32_t lives;
  int64_t secondsAgo;  // of the stamp; negative: a stamp in the future
  const char* text;
};

class NextLifeTextTest : public ::testing::TestWithParam<Countdown> {};

TEST_P(NextLifeTextTest, CountsDownTheStoresInterval) {
  const Countdown& c = GetParam();
  auto stamp = static_cast<uint64_t>(kNow - c.secondsAgo * kSecond);
  EXPECT_EQ(NextLifeCountdown::TimerText(c.lives, 5, stamp, kNow, 720000), c.text);
}

INSTANTIATE_TEST_SUITE_P(Stamps, NextLifeTextTest,
                         ::testing::Values(Countdown{"JustAssigned", 2, 0, "+1 in 12:00"},
                                           Countdown{"AfterTwentySeconds", 2, 20, "+1 in 11:40"},
                                           Countdown{"ElevenMinutesIn", 4, 11 * 60 + 26,
                                                     "+1 in 0:34"},
                                           Countdown{"LastSecond", 0, 12 * 60 - 1, "+1 in 0:01"},
                                           Countdown{"DueThisFrame", 2, 12 * 60, "+1 in 0:00"},
                                           Countdown{"ClockSetBack", 2, -3600, "+1 in 0:00"},
                                           Countdown{"FiveLives", 5, 30, "Full"},
                                           Countdown{"ExtraLivesBeyondTheCeiling", 9, 30, "Full"}),
                         [](const auto& info) { return std::string(info.param.name); });

class NextLifeOnScreenTest : public MenuFixture {};

TEST_F(NextLifeOnScreenTest, TheMainScreenCountsDownWithTheGameClock) {
  Settings::SetInt("GDPRAccepted", 1);
  // Two lives, the last one given 20 s before the game starts: a start before a whole interval
  // gives none and restarts the interval, as the store does.
  WriteSave({.lives = 2, .livesStamp = static_cast<uint64_t>(kStartTicks - 20 * kSecond)});
  StartGame("MainScreen");
  EXPECT_EQ(Text("MainScreen/TopBar/Lives/LivesCount"), "2");
  EXPECT_EQ(Text("MainScreen/TopBar/NextLife"), "+1 in 12:00");
  Step(50 * 61);  // 61 s of frames of 0.02 s
  EXPECT_EQ(Text("MainScreen/TopBar/NextLife"), "+1 in 10:59");
}

}  // namespace
}  // namespace floe::testing
