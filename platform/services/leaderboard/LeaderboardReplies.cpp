#include "platform/services/leaderboard/LeaderboardReplies.h"

#include <algorithm>
#include <charconv>

#include "platform/services/leaderboard/LeaderboardPlayer.h"

namespace floe {

std::optional<std::int64_t> LeaderboardReplies::ParseScore(const RedisReply& reply) {
  if (!reply.IsString() || reply.text.empty() || reply.text.size() > 16) return std::nullopt;
  std::int64_t value = 0;
  const char* begin = reply.text.data();
  const char* end = begin + reply.text.size();
  if (*begin < '0' || *begin > '9') return std::nullopt;  // no sign, no "inf" or "nan"
  auto [ptr, ec] = std::from_chars(begin, end, value);
  if (ec != std::errc() || ptr != end || value > kMaxScore) return std::nullopt;
  return value;
}

std::vector<LeaderboardEntry> LeaderboardReplies::ParseTop(const RedisReply& reply,
                                                           const std::string& board,
                                                           std::vector<std::string>& log) {
  std::vector<LeaderboardEntry> top;
  if (reply.type != RedisReply::Type::Array || reply.elements.size() % 2 != 0) {
    log.push_back("Leaderboard " + board + ": the server's list of best scores is not one");
    return top;
  }
  // Only the places the view shows, however many the server sent.
  std::size_t shown = std::min<std::size_t>(reply.elements.size(), 2 * LeaderboardView::kTopCount);
  for (std::size_t i = 0; i + 1 < shown; i += 2) {
    const RedisReply& member = reply.elements[i];
    int rank = static_cast<int>(i / 2) + 1;
    if (!member.IsString() || !LeaderboardPlayer::IsValidId(member.text)) {
      log.push_back("Leaderboard " + board + ": skipped place " + std::to_string(rank) +
                    ", its member is not a player id");
      continue;
    }
    auto score = ParseScore(reply.elements[i + 1]);
    if (!score) {
      log.push_back("Leaderboard " + board + ": skipped place " + std::to_string(rank) +
                    ", its score is not a whole distance");
      continue;
    }
    top.push_back({rank, member.text, {}, *score, false});
  }
  return top;
}

std::optional<int> LeaderboardReplies::ParseRank(const RedisReply& reply) {
  if (reply.type != RedisReply::Type::Integer || reply.integer < 0 || reply.integer >= (1 << 30))
    return std::nullopt;
  return static_cast<int>(reply.integer) + 1;
}

std::string LeaderboardReplies::ParseName(const RedisReply& reply, const std::string& playerId) {
  std::string name = reply.IsString() ? LeaderboardPlayer::CleanName(reply.text) : "";
  return name.empty() ? LeaderboardPlayer::DefaultName(playerId) : name;
}

}  // namespace floe
