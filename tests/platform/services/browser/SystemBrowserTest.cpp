#include "platform/services/browser/SystemBrowser.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace floe {
namespace {

// Polls as a frame would until every opener has ended (real processes: a few milliseconds),
// the first poll `firstSeconds` after the start and the later ones a frame apart.
std::vector<SystemBrowser::Failure> PollUntilEnded(SystemBrowser& browser, float firstSeconds) {
  std::vector<SystemBrowser::Failure> failures;
  float step = firstSeconds;
  for (int i = 0; i < 500 && browser.running() > 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (auto& failure : browser.Poll(step)) failures.push_back(failure);
    step = 1.0f / 60;
  }
  return failures;
}

struct OpenerCase {
  const char* name;
  const char* opener;
  float firstPoll;      // seconds after the start of the first look
  bool starts;          // the opener could be started
  const char* failure;  // the reason reported, or nullptr for none
};

class SystemBrowserTest : public ::testing::TestWithParam<OpenerCase> {};

TEST_P(SystemBrowserTest, AnOpenerThatFailsWhileWatchedIsReportedOnce) {
  const OpenerCase& c = GetParam();
  SystemBrowser browser(c.opener);
  std::string reason;
  EXPECT_EQ(browser.Open("https://floe-game.example/terms", reason), c.starts) << reason;
  if (!c.starts) {
    EXPECT_NE(reason.find(std::string("cannot start ") + c.opener), std::string::npos) << reason;
    EXPECT_EQ(browser.running(), 0u);
    return;
  }
  auto failures = PollUntilEnded(browser, c.firstPoll);
  EXPECT_EQ(browser.running(), 0u) << "the opener was not reaped";
  if (!c.failure) {
    EXPECT_TRUE(failures.empty()) << failures.front().reason;
    return;
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].url, "https://floe-game.example/terms");
  EXPECT_EQ(failures[0].reason, c.failure);
  EXPECT_TRUE(browser.Poll(1).empty()) << "a failure is reported once";
}

INSTANTIATE_TEST_SUITE_P(
    Openers, SystemBrowserTest,
    ::testing::Values(
        OpenerCase{"Opens", "true", 0.1f, true, nullptr},
        OpenerCase{"Fails", "false", 0.1f, true, "no browser started (false ended with 1)"},
        // Ended only after the watch: the player closed a browser that had opened.
        OpenerCase{"EndsAfterTheWatch", "false", SystemBrowser::kWatchSeconds + 1, true, nullptr},
        OpenerCase{"NoOpener", "floe-no-such-opener", 0.1f, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace floe
