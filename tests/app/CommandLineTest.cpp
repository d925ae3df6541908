#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace floe {
namespace {

struct FrameTimeCase {
  std::vector<std::string> args;
  float expected;
};

TEST(CommandLineTest, HeadlessRunsStepAFixedFrameUnlessTold) {
  const FrameTimeCase cases[] = {
      {{}, 0.0f},  // a window follows real time
      {{"--headless"}, CommandLine::kHeadlessFrameSeconds},
      {{"--headless", "--dt", "0.02"}, 0.02f},
      {{"--dt", "0.05"}, 0.05f},
  };
  for (const auto& c : cases) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(c.args, options, error)) << error;
    EXPECT_FLOAT_EQ(options.loop.fixedDeltaTime, c.expected) << testing::PrintToString(c.args);
  }
}

TEST(CommandLineTest, EachOptionLandsInItsSetting) {
  struct Case {
    std::vector<std::string> args;
    std::function<bool(const CommandLine&)> holds;
  };
  const Case cases[] = {
      {{"--data-dir", "/tmp/d"}, [](auto& o) { return o.engine.dataDir == "/tmp/d"; }},
      {{"--scene", "Sandbox"}, [](auto& o) { return o.scene == "Sandbox"; }},
      {{"--seed", "42"}, [](auto& o) { return o.engine.seed == 42u; }},
      // A seed of 0 is a seed like any other, not "seed from the clock".
      {{"--seed", "0"}, [](auto& o) { return o.engine.seed == 0u; }},
      {{}, [](auto& o) { return !o.engine.seed && !o.engine.clockTicks && !o.loop.frames; }},
      {{"--clock", "638700000000000000"},
       [](auto& o) { return o.engine.clockTicks == 638700000000000000; }},
      {{"--size", "600x1000"},
       [](auto& o) { return o.engine.screenWidth == 600 && o.engine.screenHeight == 1000; }},
      {{"--log"}, [](auto& o) { return o.engine.echoLog; }},
      {{"--headless"}, [](auto& o) { return o.headless; }},
      {{"--frames", "30"}, [](auto& o) { return o.loop.frames == 30; }},
      {{"--input", "a.input"}, [](auto& o) { return o.loop.inputScript == "a.input"; }},
      {{"--screenshot", "s.png"}, [](auto& o) { return o.loop.screenshot == "s.png"; }},
      {{"--no-ads"}, [](auto& o) { return o.noAds; }},
      {{"--help"}, [](auto& o) { return o.help; }},
      {{"--leaderboard", "redis://127.0.0.1:6379/0"},
       [](auto& o) { return o.engine.leaderboardUrl == "redis://127.0.0.1:6379/0"; }},
      {{},
       [](auto& o) {
         return o.engine.leaderboardUrl.empty() && o.engine.leaderboardPlayerName.empty();
       }},
      {{"--player-name", "Ada"}, [](auto& o) { return o.engine.leaderboardPlayerName == "Ada"; }},
  };
  for (const auto& c : cases) {
    CommandLine options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse(c.args, options, error)) << error;
    EXPECT_TRUE(c.holds(options)) << testing::PrintToString(c.args);
  }
}

TEST(CommandLineTest, BadValuesAreRefusedWithTheOptionNamed) {
  const std::vector<std::vector<std::string>> cases = {{"--dt", "0"},
                                                       {"--dt", "abc"},
                                                       {"--dt", "2"},
                                                       {"--frames"},
                                                       {"--frames", "0"},
                                                       {"--size", "12"},
                                                       {"--size", "10x10"},
                                                       {"--seed", "-1"},
                                                       {"--seed", "1.5"},
                                                       {"--clock", "-5"},
                                                       {"--data-dir"},
                                                       {"--bogus"},
                                                       {"--leaderboard"},
                                                       {"--leaderboard", "127.0.0.1:6379"},
                                                       {"--leaderboard", "redis://h:0/0"},
                                                       {"--player-name"}};
  for (const auto& args : cases) {
    CommandLine options;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, options, error)) << testing::PrintToString(args);
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

TEST(CommandLineTest, TheLeaderboardComesFromTheOptionElseTheEnvironment) {
  struct Case {
    const char* environment;  // null: unset
    std::vector<std::string> args;
    bool parses;
    std::string url;
  };
  const Case cases[] = {
      {nullptr, {}, true, ""},
      {"redis://10.0.0.2:6379/1", {}, true, "redis://10.0.0.2:6379/1"},
      {"redis://10.0.0.2:6379/1", {"--leaderboard", "redis://h:7000/0"}, true, "redis://h:7000/0"},
      {"", {}, true, ""},
      {"10.0.0.2:6379", {}, false, ""},
  };
  for (const auto& c : cases) {
    if (c.environment)
      setenv("FLOE_LEADERBOARD", c.environment, 1);
    else
      unsetenv("FLOE_LEADERBOARD");
    CommandLine options;
    std::string error;
    EXPECT_EQ(CommandLine::Parse(c.args, options, error), c.parses) << error;
    if (c.parses) {
      EXPECT_EQ(options.engine.leaderboardUrl, c.url);
    } else {
      EXPECT_NE(error.find("FLOE_LEADERBOARD"), std::string::npos) << error;
    }
  }
  unsetenv("FLOE_LEADERBOARD");
}

}  // namespace
}  // namespace floe
