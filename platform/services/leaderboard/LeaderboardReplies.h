#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/leaderboard/LeaderboardView.h"
#include "platform/services/leaderboard/RedisReply.h"

namespace floe {

// Reads what a Redis server answered to the leaderboard's commands. Nothing from the server is
// trusted: a member that is not a player id or a score that is not a whole distance is skipped
// with a line in `log`, and names are cleaned as the player's own are.
class LeaderboardReplies {
 public:
  // Scores are whole distances that a double holds exactly.
  static constexpr std::int64_t kMaxScore = std::int64_t{1} << 53;

  // A score as Redis writes it ("57"); nothing unless a whole number from 0 to kMaxScore.
  static std::optional<std::int64_t> ParseScore(const RedisReply& reply);
  // A ZREVRANGE ... WITHSCORES reply: the valid entries, ranked by their place in the set.
  static std::vector<LeaderboardEntry> ParseTop(const RedisReply& reply, const std::string& board,
                                                std::vector<std::string>& log);
  // A ZREVRANK reply: the 1-based place, or nothing for no member (or a reply that is not one).
  static std::optional<int> ParseRank(const RedisReply& reply);
  // A name from the players' hash, or the default name for the id when missing or unusable.
  static std::string ParseName(const RedisReply& reply, const std::string& playerId);
};

}  // namespace floe
