#pragma once
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/leaderboard/LeaderboardServer.h"
#include "platform/services/leaderboard/RedisConnection.h"

namespace floe {

// The verifiers' side of the stream floe:submissions, read in a consumer group: entries are
// handed out once (XREADGROUP), stay pending until a verdict is written, and pass to another
// consumer once idle for a while (XAUTOCLAIM), so a worker that dies loses nothing. A verdict
// is one script run atomically on the server: the acknowledgement (XACK) comes first and the
// writes follow only when it acknowledged something, so of two workers that replayed one
// entry only the first writes, and a worker killed before it gets there has written nothing.
// The entry is then deleted from the stream, which so holds only what waits.
class SubmissionStream {
 public:
  static constexpr const char* kStreamKey = "floe:submissions";
  static constexpr const char* kRejectedKey = "floe:rejected";
  static constexpr const char* kPlayersKey = "floe:players";
  static constexpr std::size_t kRejectedCap = 100'000;  // XADD MAXLEN ~
  // An entry as the server holds it; its fields are read (and bounded) by the verifier.
  struct Entry {
    std::string id;
    std::vector<std::pair<std::string, std::string>> fields;
  };

  // What a verifier reads at most: one entry a reply, its fields and values each up to a
  // megabyte (the server's proto-max-bulk-len can hold writers to it). A reply beyond is
  // refused unread, and the entry behind it is found by its id and refused as such.
  static constexpr RedisReplyLimits kLimits{2 * 1024 * 1024, 1024 * 1024, 64, 5};
  static constexpr const char* kTooLarge = "garbled entry: larger than a verifier reads";

  SubmissionStream(LeaderboardServer server, std::string group, std::string consumer)
      : server_(std::move(server)),
        group_(std::move(group)),
        consumer_(std::move(consumer)),
        connection_(kLimits) {}

  // Connects and creates the group when it is not there yet (reading from the stream's start).
  bool Connect(std::string& error);
  bool IsConnected() const { return connection_.IsConnected(); }
  // Entries pending longer than `idle` with any consumer, now this one's; nothing on a failure.
  std::optional<std::vector<Entry>> Claim(std::chrono::milliseconds idle, int count,
                                          std::string& error);
  // New entries, waiting up to `block` for one.
  std::optional<std::vector<Entry>> Read(int count, std::chrono::milliseconds block,
                                         std::string& error);
  // The verdicts. Each answers whether this call wrote it (false: another worker did first),
  // or nothing when the server could not be asked.
  std::optional<bool> Accept(const std::string& id, const std::string& boardKey, std::int64_t score,
                             const std::string& player, const std::string& name,
                             std::string& error);
  std::optional<bool> Reject(const std::string& id, const std::string& player,
                             const std::string& reason, std::string& error);
  // An entry for another group's build: acknowledged here and left in the stream for them.
  std::optional<bool> Pass(const std::string& id, std::string& error);

  // How many entries the group holds pending (handed out, no verdict yet).
  std::optional<std::int64_t> Pending(std::string& error);
  // The ids pending with this consumer: handed to it, no verdict written (after a lost
  // connection or a refused reply).
  std::optional<std::vector<std::string>> MinePending(std::string& error);
  // One entry by its id: nothing on a failure (`tooLarge` when its reply was refused), an
  // entry without fields when it is gone.
  std::optional<Entry> ReadOne(const std::string& id, bool& tooLarge, std::string& error);

  const std::string& group() const { return group_; }

 private:
  std::optional<RedisReply> One(std::vector<std::string> command, std::string& error);
  std::optional<bool> Verdict(const RedisReply& reply, std::string& error);

  LeaderboardServer server_;
  std::string group_;
  std::string consumer_;
  RedisConnection connection_;
  std::string claimCursor_ = "0-0";
};

}  // namespace floe
