#pragma once
// The shared leaderboard's test fixture: an engine with a redis-server of its own, and the
// game's services started against it as --leaderboard starts them.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/MobileServicesRuntime.h"
#include "platform/services/leaderboard/LeaderboardPlayer.h"
#include "platform/services/leaderboard/RedisLeaderboard.h"
#include "support/EngineFixture.h"
#include "support/RedisServer.h"

namespace floe {

inline constexpr const char* kBoard = "Max Distance";
inline constexpr const char* kKey = "floe:leaderboard:Max_Distance";
// How long a test waits for the worker: several requests, each allowed the test server's
// request time; the wait ends as soon as the worker is idle.
inline constexpr auto kPatience = 3 * test::RedisServer::kRequestTime;

inline std::string Id(int n) {
  std::string digits = std::to_string(n);
  return std::string(LeaderboardPlayer::kIdLength - digits.size(), 'a') + digits;
}

class Asker : public Component {};

class SharedLeaderboardTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    if (!test::RedisServer::Installed()) GTEST_SKIP() << test::RedisServer::SkipMessage();
    EngineFixture::SetUp();
    ASSERT_TRUE(redis.Start()) << "redis-server did not start on port " << redis.port();
  }

  // The game as it starts with --leaderboard: the services and the one leaderboard.
  void StartGame(const std::string& playerName = {},
                 std::optional<LeaderboardServer> server = std::nullopt) {
    MobileServicesRuntime::Get().UseLeaderboardServer(server ? *server : redis.Address(),
                                                      playerName);
    MobileServices::DeclareLeaderboard(kBoard, "floe_leaderboard_max_distance");
    MobileServices::Init();
  }
  void RestartGame() {
    StopEngine();  // the worker is given its short while to finish
    StartEngine();
    StartGame();
  }
  RedisLeaderboard& shared() {
    return *MobileServicesRuntime::Get().gameServices().sharedLeaderboard();
  }
  // Lets the worker finish what was asked and the answers reach the game.
  void Settle() {
    ASSERT_TRUE(shared().WaitIdle(kPatience));
    Step(2);
  }
  std::optional<std::int64_t> ServerScore(const std::string& member) {
    RedisReply reply = redis.Command({"ZSCORE", kKey, member});
    if (!reply.IsString()) return std::nullopt;
    return std::stoll(reply.text);
  }
  void AddOtherPlayer(const std::string& id, const std::string& name, std::int64_t score) {
    redis.Command({"ZADD", kKey, std::to_string(score), id});
    redis.Command({"HSET", "floe:players", id, name});
  }
  GameServices::ScoreCallback Collect() {
    return [this](const std::string&, const std::optional<LeaderboardScore>& score) {
      scores.push_back(score ? std::optional(score->value) : std::nullopt);
    };
  }
  bool LoggedPart(const std::string& part) {
    for (const LogLine& line : engine().log().lines())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }
  const Overlay* ShownPanel() { return MobileServicesRuntime::Get().overlays().current(); }
  std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    if (const Overlay* panel = ShownPanel())
      for (auto& row : panel->rows) labels.push_back(row.label + " = " + row.value);
    return labels;
  }

  test::RedisServer redis;
  std::vector<std::optional<std::int64_t>> scores;
};

}  // namespace floe
