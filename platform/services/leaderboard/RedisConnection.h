#pragma once
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/leaderboard/LeaderboardServer.h"
#include "platform/services/leaderboard/RedisReply.h"
#include "platform/services/leaderboard/RedisReplyReader.h"

struct redisContext;

namespace floe {

// A connection to a Redis server for a worker thread: the game's frames never wait on it. Every
// call is given a deadline for all of its work (connecting, sending and the whole of every
// reply, not each read), and replies are read through a RedisReplyReader, so a server can
// neither hold the thread past the deadline nor make it keep more than the reader's limits.
// Any failure closes the connection; the next Connect opens a new one.
class RedisConnection {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::chrono::milliseconds kConnectTimeout{300};
  // The longest a wait on the socket runs before it looks at the deadlines again.
  static constexpr std::chrono::milliseconds kWaitSlice{20};

  // `limits` bound every reply (the leaderboard's small ones by default).
  explicit RedisConnection(RedisReplyLimits limits = {}) : limits_(limits), reader_(limits) {}
  ~RedisConnection();
  RedisConnection(const RedisConnection&) = delete;
  RedisConnection& operator=(const RedisConnection&) = delete;

  // Connects, authenticates when the server has a password and selects its database. On
  // failure returns false with a reason that never holds the password.
  bool Connect(const LeaderboardServer& server, Clock::time_point deadline, std::string& error);
  bool IsConnected() const { return context_ != nullptr; }
  void Close();

  // Sends all commands at once and reads one reply for each, in order. Nothing on a connection
  // failure, a refused reply or the deadline (the reason in `error`); a command the server
  // refuses gives an Error reply.
  std::optional<std::vector<RedisReply>> Pipeline(
      const std::vector<std::vector<std::string>>& commands, Clock::time_point deadline,
      std::string& error);

  // From any thread: no wait on the network goes past `when` any more (the game is quitting).
  void CutOffAt(Clock::time_point when) { cutoff_.store(when.time_since_epoch().count()); }

 private:
  Clock::time_point Until(Clock::time_point deadline) const;
  bool Wait(short events, Clock::time_point deadline, std::string& error);
  bool SendAll(const std::string& bytes, Clock::time_point deadline, std::string& error);
  bool Receive(Clock::time_point deadline, std::string& error);

  redisContext* context_ = nullptr;  // owned; null while not connected
  RedisReplyLimits limits_;
  RedisReplyReader reader_;
  std::atomic<Clock::rep> cutoff_{Clock::time_point::max().time_since_epoch().count()};
};

}  // namespace floe
