#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/LeaderboardServer.h"
#include "platform/services/RedisReply.h"

struct redisContext;

namespace floe {

// A blocking connection to a Redis server with short time-outs, for a worker thread: the game's
// frames never wait on it. Any failure to send or read closes the connection; the next Connect
// opens a new one.
class RedisConnection {
 public:
  static constexpr std::chrono::milliseconds kConnectTimeout{300};
  static constexpr std::chrono::milliseconds kCommandTimeout{800};

  RedisConnection() = default;
  ~RedisConnection();
  RedisConnection(const RedisConnection&) = delete;
  RedisConnection& operator=(const RedisConnection&) = delete;

  // Connects, authenticates when the server has a password and selects its database. On
  // failure returns false with a reason that never holds the password.
  bool Connect(const LeaderboardServer& server, std::string& error);
  bool IsConnected() const { return context_ != nullptr; }
  void Close();

  // Sends all commands at once and reads one reply for each, in order. Nothing on a connection
  // failure (the reason in `error`); a command the server refuses gives an Error reply.
  std::optional<std::vector<RedisReply>> Pipeline(
      const std::vector<std::vector<std::string>>& commands, std::string& error);

 private:
  redisContext* context_ = nullptr;  // owned; null while not connected
};

}  // namespace floe
