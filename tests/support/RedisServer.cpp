#include "support/RedisServer.h"

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/services/leaderboard/RedisConnection.h"

namespace floe::test {

int FreeLoopbackPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  socklen_t length = sizeof(address);
  int port = 0;
  if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
    port = ntohs(address.sin_port);
  close(fd);
  return port;
}

bool RedisServer::Installed() {
  return std::system("command -v redis-server >/dev/null 2>&1") == 0;
}

RedisServer::RedisServer(std::string password)
    : password_(std::move(password)), port_(FreeLoopbackPort()) {}

RedisServer::~RedisServer() {
  Stop();
}

LeaderboardServer RedisServer::Address(int database) const {
  LeaderboardServer server;
  server.host = "127.0.0.1";
  server.port = port_;
  server.database = database;
  // A healthy server on a machine busy with other work can be slow to answer; what these tests
  // check is what the game does with the answers, so a request here may take its time. The
  // game's own request time is tested against servers that misbehave on purpose.
  server.requestTime = kRequestTime;
  return server;
}

bool RedisServer::Start() {
  if (running()) return true;
  std::vector<std::string> args = {"redis-server",
                                   "--port",
                                   std::to_string(port_),
                                   "--bind",
                                   "127.0.0.1",
                                   "--dir",
                                   dir_.Path(),
                                   "--save",
                                   "",
                                   "--appendonly",
                                   "no",
                                   "--logfile",
                                   dir_.File("redis.log")};
  if (!password_.empty()) {
    args.push_back("--requirepass");
    args.push_back(password_);
  }
  pid_ = fork();
  if (pid_ == 0) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp("redis-server", argv.data());
    _exit(127);
  }
  if (pid_ < 0) return false;
  LeaderboardServer server = Address();
  server.password = password_;
  for (int attempt = 0; attempt < 100; ++attempt) {
    RedisConnection probe;
    std::string error;
    if (probe.Connect(server, std::chrono::steady_clock::now() + kRequestTime, error)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  Stop();
  return false;
}

void RedisServer::Stop() {
  if (pid_ <= 0) return;
  kill(pid_, SIGKILL);  // as a server that goes away at once, with nothing saved
  waitpid(pid_, nullptr, 0);
  pid_ = -1;
}

RedisReply RedisServer::Command(const std::vector<std::string>& command, int database) const {
  LeaderboardServer server = Address(database);
  server.password = password_;
  // The tests read whole streams of recordings, far beyond what the game takes from a server.
  RedisConnection connection(RedisReplyLimits{64 << 20, 4 << 20, 100'000, 8});
  std::string error;
  RedisReply failed;
  failed.type = RedisReply::Type::Error;
  failed.text = "cannot ask the test server";
  auto deadline = std::chrono::steady_clock::now() + kRequestTime;
  if (!connection.Connect(server, deadline, error)) return failed;
  auto replies = connection.Pipeline({command}, deadline, error);
  return replies ? replies->front() : failed;
}

}  // namespace floe::test
