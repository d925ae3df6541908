#include "app/CommandLine.h"

#include <gtest/gtest.h>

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

TEST(CommandLineTest, BadValuesAreRefusedWithTheOptionNamed) {
  const std::vector<std::vector<std::string>> cases = {
      {"--dt", "0"}, {"--dt", "abc"}, {"--frames"}, {"--size", "12"}, {"--bogus"}};
  for (const auto& args : cases) {
    CommandLine options;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(args, options, error)) << testing::PrintToString(args);
    EXPECT_NE(error.find(args[0]), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace floe
