// The shared leaderboard against servers that misbehave on purpose (tests/scripts/lib/
// hostile_redis.py on the loopback): while the game's requests meet each, every frame stays
// short, the leaderboard panel opens with the player's own best, the quit is quick and the
// score is still waiting in the outbox.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "platform/io/FileSystem.h"
#include "platform/io/ResourcePath.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"
#include "platform/services/MobileServicesRuntime.h"
#include "platform/services/leaderboard/RedisLeaderboard.h"
#include "support/EngineFixture.h"

namespace floe {
namespace {

using namespace std::chrono_literals;
constexpr const char* kBoard = "Max Distance";

// The fake server in a process of its own, killed when the test ends.
class HostileServer {
 public:
  explicit HostileServer(const std::string& mode) {
    int out[2];
    if (pipe(out) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      dup2(out[1], STDOUT_FILENO);
      close(out[0]);
      std::string script = ResourcePath::SourceDir() + "/tests/scripts/lib/hostile_redis.py";
      execlp("python3", "python3", script.c_str(), mode.c_str(), nullptr);
      _exit(127);
    }
    close(out[1]);
    FILE* lines = fdopen(out[0], "r");
    if (lines && std::fscanf(lines, "%d", &port_) != 1) port_ = 0;
    if (lines) std::fclose(lines);
  }
  ~HostileServer() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  int port() const { return port_; }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The main thread's own processor time: what a frame costs, whatever else the machine runs.
std::chrono::nanoseconds ThreadTime() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

class HostileLeaderboardTest : public testing::EngineFixture,
                               public ::testing::WithParamInterface<const char*> {};

TEST_P(HostileLeaderboardTest, TheGameGoesOnQuitsQuicklyAndKeepsItsScore) {
  HostileServer hostile(GetParam());
  ASSERT_GT(hostile.port(), 0) << "the fake server did not start";
  LeaderboardServer server;
  server.host = "127.0.0.1";
  server.port = hostile.port();
  MobileServicesRuntime::Get().UseLeaderboardServer(server);
  MobileServices::DeclareLeaderboard(kBoard, "floe_leaderboard_max_distance");
  MobileServices::Init();
  // The run screen at game over: the distance held, the best asked for; then the panel.
  GameServices::HoldScore(57, kBoard);
  std::optional<std::int64_t> best;
  GameServices::LoadLocalUserScore(kBoard, [&](const std::string&, const auto& score) {
    if (score) best = score->value;
  });
  GameServices::ShowLeaderboardUI();
  std::chrono::nanoseconds longest{0};
  // Three requests one after another (the start's, the best, the panel), a second each at most.
  auto until = std::chrono::steady_clock::now() + 3 * server.requestTime + 1500ms;
  while (MobileServices::AwaitingAnswers() && std::chrono::steady_clock::now() < until) {
    auto before = ThreadTime();
    Step();
    longest = std::max(longest, ThreadTime() - before);
    std::this_thread::sleep_for(10ms);
  }
  // A frame of the game is some milliseconds; a reply copied or logged whole took 116 ms and on.
  EXPECT_FALSE(MobileServices::AwaitingAnswers()) << "every request was answered in its time";
  EXPECT_LT(longest, 30ms) << "the longest frame";
  EXPECT_EQ(best, 57) << "the player's best as known here";
  const Overlay* panel = MobileServicesRuntime::Get().overlays().current();
  ASSERT_NE(panel, nullptr) << "the leaderboard panel opened";
  ASSERT_FALSE(panel->rows.empty());
  EXPECT_NE(panel->rows.back().value.find("57"), std::string::npos) << panel->rows.back().value;
  // A last score, and the game quits while the server still holds the request.
  GameServices::ReportScore(60, kBoard);
  Step();
  auto quitting = std::chrono::steady_clock::now();
  StopEngine();
  EXPECT_LT(std::chrono::steady_clock::now() - quitting, 1s) << "the quit";
  auto outbox = FileSystem::ReadFile(dataDir_.string() + RedisLeaderboard::kOutboxFile);
  ASSERT_TRUE(outbox);
  EXPECT_NE(outbox->find("\"Max Distance\": 60"), std::string::npos) << *outbox;
}

INSTANTIATE_TEST_SUITE_P(Servers, HostileLeaderboardTest,
                         ::testing::Values("huge-array", "huge-string", "deep", "trickle",
                                           "silence", "garbage", "close", "junk-top"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
                           return name;
                         });

}  // namespace
}  // namespace floe
