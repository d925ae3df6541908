#include "platform/services/leaderboard/LeaderboardServer.h"

#include <gtest/gtest.h>

#include <string>

namespace floe {
namespace {

struct UrlCase {
  const char* name;
  std::string url;
  bool valid;
  std::string host;
  int port;
  int database;
};

class LeaderboardServerTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(LeaderboardServerTest, ParsesOnlyWellFormedRedisUrls) {
  const UrlCase& c = GetParam();
  std::string error;
  auto server = LeaderboardServer::Parse(c.url, error);
  ASSERT_EQ(server.has_value(), c.valid) << c.url << ": " << error;
  if (!c.valid) {
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(error.find("hunter2"), std::string::npos) << "a refused URL's secret is not repeated";
    return;
  }
  EXPECT_EQ(server->host, c.host);
  EXPECT_EQ(server->port, c.port);
  EXPECT_EQ(server->database, c.database);
  EXPECT_TRUE(server->password.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Urls, LeaderboardServerTest,
    ::testing::Values(UrlCase{"Full", "redis://127.0.0.1:6380/2", true, "127.0.0.1", 6380, 2},
                      UrlCase{"HostOnly", "redis://scores.lan", true, "scores.lan", 6379, 0},
                      UrlCase{"TrailingSlash", "redis://h:7000/", true, "h", 7000, 0},
                      UrlCase{"Ipv6", "redis://[::1]:6390/1", true, "::1", 6390, 1},
                      UrlCase{"OtherScheme", "http://127.0.0.1:6379/0", false, "", 0, 0},
                      UrlCase{"NoHost", "redis://:6379/0", false, "", 0, 0},
                      UrlCase{"PortZero", "redis://h:0/0", false, "", 0, 0},
                      UrlCase{"PortTooBig", "redis://h:65536/0", false, "", 0, 0},
                      UrlCase{"PortNotANumber", "redis://h:63x9/0", false, "", 0, 0},
                      UrlCase{"NegativeDatabase", "redis://h:6379/-1", false, "", 0, 0},
                      UrlCase{"DatabaseNotANumber", "redis://h:6379/scores", false, "", 0, 0},
                      UrlCase{"PasswordInUrl", "redis://:hunter2@h:6379/0", false, "", 0, 0},
                      UrlCase{"SpaceInHost", "redis://a b:6379/0", false, "", 0, 0},
                      UrlCase{"Empty", "", false, "", 0, 0}),
    [](const ::testing::TestParamInfo<UrlCase>& info) { return std::string(info.param.name); });

TEST(LeaderboardServerDescribeTest, DescribesTheServerWithoutItsPassword) {
  std::string error;
  auto server = LeaderboardServer::Parse("redis://[::1]:6390/3", error);
  ASSERT_TRUE(server);
  server->password = "hunter2";
  EXPECT_EQ(server->Describe(), "redis://[::1]:6390/3");
}

}  // namespace
}  // namespace floe
