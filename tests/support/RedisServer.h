#pragma once
// A real Redis server for the tests of shared leaderboards: Debian's redis-server started on a
// free port of the loopback, in its own temporary directory, keeping nothing on disk.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/services/leaderboard/LeaderboardServer.h"
#include "platform/services/leaderboard/RedisReply.h"
#include "support/TestFiles.h"

namespace floe::test {

class RedisServer {
 public:
  // Whether redis-server can be started here; tests skip with a message when not.
  static bool Installed();
  static const char* SkipMessage() {
    return "redis-server is not installed (tools/install-deps.sh test installs it)";
  }

  // Picks a free port; `password` makes the server ask for one.
  explicit RedisServer(std::string password = {});
  ~RedisServer();
  RedisServer(const RedisServer&) = delete;
  RedisServer& operator=(const RedisServer&) = delete;

  // Starts the server on its port and waits until it answers; false if it never does.
  bool Start();
  // Stops it (what it held is gone: it keeps nothing on disk).
  void Stop();
  bool running() const { return pid_ > 0; }
  int port() const { return port_; }
  // The longest a request to this server may take (see Address).
  static constexpr std::chrono::seconds kRequestTime{10};
  // The server as the game is given it, without the password.
  LeaderboardServer Address(int database = 0) const;
  std::string Url(int database = 0) const { return Address(database).Describe(); }
  // Runs one command as another client would; an Error reply when the server cannot be asked.
  RedisReply Command(const std::vector<std::string>& command, int database = 0) const;

 private:
  std::string password_;
  ScratchDir dir_;
  int port_ = 0;
  pid_t pid_ = -1;
};

// A port on the loopback that nothing listens on at the moment of asking.
int FreeLoopbackPort();

}  // namespace floe::test
