#include "platform/services/leaderboard/SubmissionStream.h"

#include "platform/services/leaderboard/LeaderboardPlayer.h"

namespace floe {
namespace {
// KEYS: the stream, the board, the names. ARGV: group, entry id, score, player, name.
constexpr const char* kAcceptScript = R"(
if redis.call('XACK', KEYS[1], ARGV[1], ARGV[2]) == 0 then return 0 end
redis.call('ZADD', KEYS[2], 'GT', ARGV[3], ARGV[4])
redis.call('HSET', KEYS[3], ARGV[4], ARGV[5])
redis.call('XDEL', KEYS[1], ARGV[2])
return 1)";
// KEYS: the stream, the rejected stream. ARGV: group, entry id, player, reason, cap.
constexpr const char* kRejectScript = R"(
if redis.call('XACK', KEYS[1], ARGV[1], ARGV[2]) == 0 then return 0 end
redis.call('XADD', KEYS[2], 'MAXLEN', '~', ARGV[5], '*', 'submission', ARGV[2],
           'player', ARGV[3], 'reason', ARGV[4])
redis.call('XDEL', KEYS[1], ARGV[2])
return 1)";

// One stream entry: [id, [field, value, ...]]; a deleted entry still pending has no fields.
std::optional<SubmissionStream::Entry> ReadEntry(const RedisReply& reply) {
  if (reply.type != RedisReply::Type::Array || reply.elements.size() != 2 ||
      !reply.elements[0].IsString())
    return std::nullopt;
  SubmissionStream::Entry entry{reply.elements[0].text, {}};
  const RedisReply& fields = reply.elements[1];
  if (fields.type != RedisReply::Type::Array) return entry;  // gone from the stream
  for (std::size_t i = 0; i + 1 < fields.elements.size(); i += 2)
    entry.fields.emplace_back(fields.elements[i].text, fields.elements[i + 1].text);
  if (fields.elements.size() % 2) entry.fields.emplace_back(fields.elements.back().text, "");
  return entry;
}

std::vector<SubmissionStream::Entry> ReadEntries(const RedisReply& list) {
  std::vector<SubmissionStream::Entry> entries;
  if (list.type != RedisReply::Type::Array) return entries;
  for (const RedisReply& item : list.elements)
    if (auto entry = ReadEntry(item)) entries.push_back(std::move(*entry));
  return entries;
}
}  // namespace

std::optional<RedisReply> SubmissionStream::One(std::vector<std::string> command,
                                                std::string& error) {
  auto replies = connection_.Pipeline({std::move(command)},
                                      RedisConnection::Clock::now() + server_.requestTime, error);
  if (!replies) return std::nullopt;
  return std::move(replies->front());
}

bool SubmissionStream::Connect(std::string& error) {
  if (!connection_.Connect(server_, RedisConnection::Clock::now() + server_.requestTime, error))
    return false;
  auto reply = One({"XGROUP", "CREATE", kStreamKey, group_, "0", "MKSTREAM"}, error);
  if (!reply) return false;
  if (reply->IsError() && reply->text.rfind("BUSYGROUP", 0) != 0) {
    error = "cannot make the group " + group_ + " (" +
            LeaderboardPlayer::CleanText(reply->text, 80) + ")";
    connection_.Close();
    return false;
  }
  return true;
}

std::optional<std::vector<SubmissionStream::Entry>> SubmissionStream::Claim(
    std::chrono::milliseconds idle, int count, std::string& error) {
  auto reply = One({"XAUTOCLAIM", kStreamKey, group_, consumer_, std::to_string(idle.count()),
                    claimCursor_, "COUNT", std::to_string(count)},
                   error);
  if (!reply) return std::nullopt;
  if (reply->type != RedisReply::Type::Array || reply->elements.size() < 2 ||
      !reply->elements[0].IsString()) {
    error = "an unreadable answer to XAUTOCLAIM";
    return std::nullopt;
  }
  claimCursor_ = reply->elements[0].text;  // "0-0" once the whole list has been looked at
  return ReadEntries(reply->elements[1]);
}

std::optional<std::vector<SubmissionStream::Entry>> SubmissionStream::Read(
    int count, std::chrono::milliseconds block, std::string& error) {
  auto reply = One({"XREADGROUP", "GROUP", group_, consumer_, "COUNT", std::to_string(count),
                    "BLOCK", std::to_string(block.count()), "STREAMS", kStreamKey, ">"},
                   error);
  if (!reply) return std::nullopt;
  if (reply->type == RedisReply::Type::Nil) return std::vector<Entry>{};  // nothing came
  // [[stream, [entries]]]
  if (reply->type != RedisReply::Type::Array || reply->elements.size() != 1 ||
      reply->elements[0].type != RedisReply::Type::Array ||
      reply->elements[0].elements.size() != 2) {
    error = reply->IsError() ? LeaderboardPlayer::CleanText(reply->text, 80)
                             : "an unreadable answer to XREADGROUP";
    return std::nullopt;
  }
  return ReadEntries(reply->elements[0].elements[1]);
}

std::optional<bool> SubmissionStream::Verdict(const RedisReply& reply, std::string& error) {
  if (reply.type == RedisReply::Type::Integer) return reply.integer == 1;
  error = "the server refused the verdict (" + LeaderboardPlayer::CleanText(reply.text, 80) + ")";
  return std::nullopt;
}

std::optional<bool> SubmissionStream::Accept(const std::string& id, const std::string& boardKey,
                                             std::int64_t score, const std::string& player,
                                             const std::string& name, std::string& error) {
  auto reply = One({"EVAL", kAcceptScript, "3", kStreamKey, boardKey, kPlayersKey, group_, id,
                    std::to_string(score), player, name},
                   error);
  if (!reply) return std::nullopt;
  return Verdict(*reply, error);
}

std::optional<bool> SubmissionStream::Reject(const std::string& id, const std::string& player,
                                             const std::string& reason, std::string& error) {
  auto reply = One({"EVAL", kRejectScript, "2", kStreamKey, kRejectedKey, group_, id, player,
                    reason, std::to_string(kRejectedCap)},
                   error);
  if (!reply) return std::nullopt;
  return Verdict(*reply, error);
}

std::optional<std::int64_t> SubmissionStream::Pending(std::string& error) {
  auto reply = One({"XPENDING", kStreamKey, group_}, error);
  if (!reply) return std::nullopt;
  if (reply->type != RedisReply::Type::Array || reply->elements.empty() ||
      reply->elements[0].type != RedisReply::Type::Integer) {
    error = "an unreadable answer to XPENDING";
    return std::nullopt;
  }
  return reply->elements[0].integer;
}

std::optional<std::vector<std::string>> SubmissionStream::MinePending(std::string& error) {
  auto reply = One({"XPENDING", kStreamKey, group_, "-", "+", "32", consumer_}, error);
  if (!reply) return std::nullopt;
  std::vector<std::string> ids;
  if (reply->type != RedisReply::Type::Array) return ids;
  for (const RedisReply& item : reply->elements)  // [id, consumer, idle, deliveries]
    if (item.type == RedisReply::Type::Array && !item.elements.empty() &&
        item.elements[0].IsString())
      ids.push_back(item.elements[0].text);
  return ids;
}

std::optional<SubmissionStream::Entry> SubmissionStream::ReadOne(const std::string& id,
                                                                 bool& tooLarge,
                                                                 std::string& error) {
  tooLarge = false;
  auto reply = One({"XRANGE", kStreamKey, id, id}, error);
  if (!reply) {
    tooLarge = error.rfind("refused its reply", 0) == 0;
    return std::nullopt;
  }
  auto entries = ReadEntries(*reply);
  if (entries.empty()) return Entry{id, {}};
  return entries.front();
}

std::optional<bool> SubmissionStream::Pass(const std::string& id, std::string& error) {
  auto reply = One({"XACK", kStreamKey, group_, id}, error);
  if (!reply) return std::nullopt;
  return Verdict(*reply, error);
}

}  // namespace floe
