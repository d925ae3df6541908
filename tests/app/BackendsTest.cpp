// The program's choice of leaderboard, made where it picks the screen and the sound: the local
// file without a URL, a real Redis server (started by each test) with one.

#include "app/Backends.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/io/FileSystem.h"
#include "platform/render/screen/ScreenPresenter.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/MobileServicesRuntime.h"
#include "platform/services/leaderboard/LeaderboardPlayer.h"
#include "platform/services/leaderboard/RedisLeaderboard.h"
#include "support/EngineFixture.h"
#include "support/RedisServer.h"

namespace floe {
namespace {

constexpr const char* kBoard = "Max Distance";
constexpr const char* kKey = "floe:leaderboard:Max_Distance";

class BackendsTest : public testing::EngineFixture {
 protected:
  // The game as it starts: a new engine with these options, its backends, the one leaderboard.
  void StartGame(const std::string& url, const std::string& playerName) {
    presenter_.reset();
    StopEngine();
    options_.leaderboardUrl = url;
    options_.leaderboardPlayerName = playerName;
    StartEngine();
    presenter_ = OpenBackends(engine(), true);
    ASSERT_NE(presenter_, nullptr);
    MobileServices::DeclareLeaderboard(kBoard, "floe_leaderboard_max_distance");
    MobileServices::Init();
  }
  void TearDown() override {
    presenter_.reset();
    EngineFixture::TearDown();
  }
  RedisLeaderboard* shared() {
    return MobileServicesRuntime::Get().gameServices().sharedLeaderboard();
  }
  // Reports a score and waits until the worker has sent it.
  void Report(std::int64_t score) {
    GameServices::ReportScore(score, kBoard);
    ASSERT_TRUE(shared()->WaitIdle(3 * test::RedisServer::kRequestTime));
    Step(2);
  }
  std::string StoredPlayerName() {
    LeaderboardPlayer player;
    player.Open(dataDir_.string() + RedisLeaderboard::kPlayerFile);
    return player.name();
  }

  std::unique_ptr<ScreenPresenter> presenter_;
};

TEST_F(BackendsTest, WithoutAUrlTheScoresStayInTheLocalFile) {
  struct Case {
    const char* url;
    const char* playerName;
    const char* logged;  // a part of an error line, or null for none
  };
  for (Case c : {Case{"", "", nullptr}, Case{"", "Bo", nullptr},
                 Case{"http://127.0.0.1:6379/0", "", "scores stay in the data directory"}}) {
    SCOPED_TRACE(std::string("url '") + c.url + "', name '" + c.playerName + "'");
    StartGame(c.url, c.playerName);
    EXPECT_EQ(shared(), nullptr);
    GameServices::ReportScore(30, kBoard);
    Step(2);
    EXPECT_EQ(MobileServicesRuntime::Get().gameServices().store().LocalScore(kBoard)->value, 30);
    EXPECT_FALSE(FileSystem::Exists(dataDir_.string() + RedisLeaderboard::kOutboxFile));
    bool loggedError = false;
    for (const LogLine& line : engine().log().lines())
      loggedError |= c.logged && line.text.find(c.logged) != std::string::npos;
    EXPECT_EQ(loggedError, c.logged != nullptr);
    // A name given without a server is kept for when the player joins one.
    if (*c.playerName) {
      EXPECT_EQ(StoredPlayerName(), c.playerName);
    }
  }
}

TEST_F(BackendsTest, WithARedisUrlTheScoresGoToThatDatabaseUnderTheGivenName) {
  if (!test::RedisServer::Installed()) GTEST_SKIP() << test::RedisServer::SkipMessage();
  test::RedisServer redis;
  ASSERT_TRUE(redis.Start()) << "redis-server did not start on port " << redis.port();
  StartGame(redis.Url(3), "Ada");
  ASSERT_NE(shared(), nullptr);
  Report(31);
  const std::string& id = shared()->player().id();
  EXPECT_EQ(redis.Command({"ZSCORE", kKey, id}, 3).text, "31");
  EXPECT_EQ(redis.Command({"HGET", "floe:players", id}, 3).text, "Ada");
  EXPECT_EQ(redis.Command({"DBSIZE"}).integer, 0) << "database 0 is left alone";
}

TEST_F(BackendsTest, ThePasswordComesFromTheEnvironment) {
  if (!test::RedisServer::Installed()) GTEST_SKIP() << test::RedisServer::SkipMessage();
  test::RedisServer redis("open sesame");
  ASSERT_TRUE(redis.Start()) << "redis-server did not start on port " << redis.port();
  ::setenv("FLOE_REDIS_PASSWORD", "open sesame", 1);
  StartGame(redis.Url(0), "Ada");
  ::unsetenv("FLOE_REDIS_PASSWORD");
  ASSERT_NE(shared(), nullptr);
  Report(44);
  EXPECT_EQ(redis.Command({"ZSCORE", kKey, shared()->player().id()}).text, "44");
}

}  // namespace
}  // namespace floe
