// The leaderboard against a server that takes connections and never answers: frames go on, a
// stuck request holds the ones behind it only until its deadline, and quitting does not wait.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "platform/io/FileSystem.h"
#include "platform/services/leaderboard/SharedLeaderboardFixture.h"

namespace floe {
namespace {

using namespace std::chrono_literals;

// A port that takes connections and never answers; closed when the test ends.
class SilentServer {
 public:
  SilentServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    listen(listener_, 8);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    server.host = "127.0.0.1";
    server.port = ntohs(address.sin_port);  // with the game's own request time
  }
  ~SilentServer() { close(listener_); }
  LeaderboardServer server;

 private:
  int listener_ = -1;
};

TEST_F(SharedLeaderboardTest, FramesGoOnWhileTheServerDoesNotAnswer) {
  SilentServer silent;
  StartGame({}, silent.server);
  std::vector<bool> delivered;
  auto before = std::chrono::steady_clock::now();
  GameServices::ReportScore(33, kBoard, [&](bool ok) { delivered.push_back(ok); });
  Step(3);
  auto frames = std::chrono::steady_clock::now() - before;
  EXPECT_LT(frames, silent.server.requestTime) << "a frame waited on the network";
  EXPECT_TRUE(delivered.empty());
  Settle();  // the worker gives up after its time-out
  EXPECT_EQ(delivered, std::vector<bool>{false});
  EXPECT_EQ(shared().outbox().pending().at(kBoard), 33);
}

TEST_F(SharedLeaderboardTest, AStuckRequestHoldsTheOnesBehindItOnlyUntilItsDeadline) {
  SilentServer silent;
  silent.server.requestTime = 300ms;
  StartGame({}, silent.server);  // the start's request is the first to get stuck
  std::vector<std::pair<bool, std::chrono::steady_clock::duration>> answers;
  auto before = std::chrono::steady_clock::now();
  for (std::int64_t score : {5, 6, 7})
    GameServices::ReportScore(score, kBoard, [&](bool ok) {
      answers.push_back({ok, std::chrono::steady_clock::now() - before});
    });
  for (int frame = 0; frame < 2000 && answers.size() < 3; ++frame) {
    Step();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_EQ(answers.size(), 3u);
  for (std::size_t i = 0; i < answers.size(); ++i) {
    EXPECT_FALSE(answers[i].first);
    // Four requests of 300 ms each at most, one after another; the last answer after the
    // fourth deadline, with some slack for a busy machine, and never after all four had
    // waited a second each (what a per-read time-out would allow).
    EXPECT_LT(answers[i].second, (i + 2) * 300ms + 500ms) << "answer " << i;
  }
  EXPECT_EQ(shared().outbox().pending().at(kBoard), 7);
}

TEST_F(SharedLeaderboardTest, QuittingWaitsLessThanASecondForAServerThatDoesNotAnswer) {
  SilentServer silent;
  silent.server.requestTime = 60s;  // the quit is what must end the wait
  StartGame({}, silent.server);
  GameServices::ReportScore(44, kBoard);
  Step(2);
  auto before = std::chrono::steady_clock::now();
  StopEngine();
  EXPECT_LT(std::chrono::steady_clock::now() - before, 1s);
  auto file = FileSystem::ReadFile(dataDir_.string() + RedisLeaderboard::kOutboxFile);
  ASSERT_TRUE(file);
  EXPECT_NE(file->find("44"), std::string::npos) << *file;
}

}  // namespace
}  // namespace floe
