#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/leaderboard/RedisReply.h"
#include "platform/services/leaderboard/RedisReplyReader.h"

namespace floe {

// A leaderboard's Redis commands as webdis, the HTTP gateway a page reaches Redis through, takes
// and answers them: one command per request, its path the command and its arguments each
// percent-encoded and joined by '/', its answer one JSON object {"COMMAND": reply}. The answer
// is read as the gateway's peer deserves, nothing in it trusted: within the same limits as a
// server's own replies (RedisReplyLimits), and only in the forms webdis writes.
class WebdisReplies {
 public:
  // "ZADD/floe%3Aleaderboard%3AMax_Distance/GT/118/ab12": only letters, digits, '-' and '_'
  // are left as they are, so no argument can add a '/' (another argument) or a '.' (which
  // webdis reads as the reply's format) or reach the query string.
  static std::string CommandPath(const std::vector<std::string>& command);

  // The reply to `command` from webdis's JSON body, or nothing with the reason in `why`:
  // null is Nil, a whole number Integer, a string String, [true, "text"] Status,
  // [false, "text"] Error (webdis's forms of those), any other array Array.
  static std::optional<RedisReply> Parse(std::string_view body, const std::string& command,
                                         std::string& why, const RedisReplyLimits& limits = {});
};

}  // namespace floe
