// What a Redis server may send, over arbitrary bytes: the reply reader takes them in pieces of
// the sizes a socket might hand over, holds no more than its limits allow at any time, and the
// replies it gives are read by LeaderboardReplies as the leaderboard reads them, never a crash,
// a hang or unbounded memory; the top list never holds more than the view shows. With the first
// byte's high bit set the bytes are a body from the HTTP gateway (WebdisReplies) instead, read
// within the same limits.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/leaderboard/LeaderboardReplies.h"
#include "platform/services/leaderboard/RedisReplyReader.h"
#include "platform/services/leaderboard/WebdisReplies.h"

namespace {

void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

// The bytes a reply holds, and in `deepest` how many arrays deep it goes (`depth` is the depth
// it would have as an array).
std::size_t Weight(const floe::RedisReply& reply, int depth, int& deepest) {
  if (reply.type == floe::RedisReply::Type::Array) deepest = std::max(deepest, depth);
  std::size_t bytes = reply.text.size() + 1;
  for (const auto& element : reply.elements) bytes += Weight(element, depth + 1, deepest);
  return bytes;
}

void ReadAsTheLeaderboard(const floe::RedisReply& reply) {
  using floe::LeaderboardReplies;
  std::vector<std::string> log;
  auto top = LeaderboardReplies::ParseTop(reply, "Max Distance", log);
  if (top.size() > static_cast<std::size_t>(floe::LeaderboardView::kTopCount))
    Fail("more places than the view shows");
  for (const auto& entry : top)
    if (entry.score < 0 || entry.score > LeaderboardReplies::kMaxScore)
      Fail("a score out of range");
  LeaderboardReplies::ParseScore(reply);
  auto rank = LeaderboardReplies::ParseRank(reply);
  if (rank && *rank < 1) Fail("a place before the first");
  std::string name = LeaderboardReplies::ParseName(reply, std::string(32, 'a'));
  if (name.empty()) Fail("an empty name");
  for (const auto& element : reply.elements) LeaderboardReplies::ParseName(element, "");
}

void CheckWithinLimits(const floe::RedisReply& reply, const floe::RedisReplyLimits& limits) {
  int deepest = 0;
  if (Weight(reply, 1, deepest) > limits.maxReplyBytes) Fail("a reply larger than the limit");
  if (deepest > limits.maxDepth) Fail("a reply nested deeper than the limit");
  ReadAsTheLeaderboard(reply);
}

void ReadFromTheGateway(std::string_view body, const floe::RedisReplyLimits& limits) {
  std::string why;
  auto reply = floe::WebdisReplies::Parse(body, "ZREVRANGE", why, limits);
  if (!reply && why.empty()) Fail("a refusal without its reason");
  if (reply) CheckWithinLimits(*reply, limits);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const floe::RedisReplyLimits limits;
  if (data[0] & 0x80) {
    ReadFromTheGateway(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1), limits);
    return 0;
  }
  floe::RedisReplyReader reader(limits);
  std::size_t piece = 1 + data[0] % 64;  // a socket hands over bytes in pieces of any size
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  using Status = floe::RedisReplyReader::Status;
  Status status = Status::NeedMore;
  for (std::size_t at = 0; at < bytes.size() && status != Status::Refused; at += piece) {
    reader.Feed(bytes.substr(at, piece));
    floe::RedisReply reply;
    while ((status = reader.Next(reply)) == Status::Reply) CheckWithinLimits(reply, limits);
    if (status != Status::Refused && reader.buffered() > limits.maxStringBytes + 2 * 64 + 32)
      Fail("the reader holds more than one string and a piece");
  }
  return 0;
}
