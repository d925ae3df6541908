#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/leaderboard/RedisReply.h"

namespace floe {

// How much of a server's reply is ever held. A reply over any of them is refused as soon as its
// header or its bytes show it, before anything of that size is kept.
struct RedisReplyLimits {
  std::size_t maxReplyBytes = 64 * 1024;  // the whole reply, headers included
  std::size_t maxStringBytes = 4 * 1024;  // one bulk string, status or error line
  std::size_t maxElements = 256;          // one array
  int maxDepth = 4;                       // arrays within arrays, the outermost counting 1
};

// Reads Redis replies (RESP2) from bytes as they arrive, holding at most what the limits allow.
// Feed whatever came off the socket, then take replies with Next until it asks for more. Once a
// reply breaks a limit or the protocol, the reader stays refused: the connection must be dropped.
class RedisReplyReader {
 public:
  enum class Status { NeedMore, Reply, Refused };

  explicit RedisReplyReader(RedisReplyLimits limits = {}) : limits_(limits) {}

  void Feed(std::string_view bytes);
  // The next whole reply into `out`, or NeedMore, or Refused (the reason in why()).
  Status Next(RedisReply& out);
  const std::string& why() const { return why_; }
  // Bytes fed and not yet read into a reply (bounded by the limits while not refused).
  std::size_t buffered() const { return buffer_.size() - read_; }

 private:
  struct OpenArray {
    RedisReply array;
    std::size_t expected = 0;
  };
  Status Refuse(const std::string& why);
  // One element from the buffer: nothing when more bytes are needed or on a refusal.
  std::optional<RedisReply> Element(bool& refused);
  std::optional<std::string_view> Line(bool& refused);
  bool Integer(std::string_view text, long long& value) const;
  // Places a finished element; true when it finished the whole reply.
  bool Place(RedisReply element);
  bool Charge(std::size_t bytes);
  std::string TooLong() const;

  RedisReplyLimits limits_;
  std::string buffer_;
  std::size_t read_ = 0;                 // consumed part of buffer_
  std::optional<long long> bulkLength_;  // a bulk string's header read, its bytes awaited
  std::vector<OpenArray> open_;
  std::size_t replyBytes_ = 0;  // of the reply being read
  std::optional<RedisReply> done_;
  std::string why_;
};

}  // namespace floe
