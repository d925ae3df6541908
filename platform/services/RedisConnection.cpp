#include "platform/services/RedisConnection.h"

#include <hiredis.h>

namespace floe {
namespace {
timeval ToTimeval(std::chrono::milliseconds ms) {
  timeval tv{};
  tv.tv_sec = static_cast<decltype(tv.tv_sec)>(ms.count() / 1000);
  tv.tv_usec = static_cast<decltype(tv.tv_usec)>((ms.count() % 1000) * 1000);
  return tv;
}

RedisReply Copy(const redisReply& reply) {
  RedisReply out;
  switch (reply.type) {
    case REDIS_REPLY_INTEGER:
      out.type = RedisReply::Type::Integer;
      out.integer = reply.integer;
      break;
    case REDIS_REPLY_STRING:
    case REDIS_REPLY_STATUS:
    case REDIS_REPLY_ERROR:
      out.type = reply.type == REDIS_REPLY_STRING   ? RedisReply::Type::String
                 : reply.type == REDIS_REPLY_STATUS ? RedisReply::Type::Status
                                                    : RedisReply::Type::Error;
      if (reply.str) out.text.assign(reply.str, reply.len);
      break;
    case REDIS_REPLY_ARRAY:
      out.type = RedisReply::Type::Array;
      for (std::size_t i = 0; i < reply.elements; ++i)
        out.elements.push_back(reply.element[i] ? Copy(*reply.element[i]) : RedisReply{});
      break;
    default:
      out.type = RedisReply::Type::Nil;
  }
  return out;
}

std::string ContextError(const redisContext* context) {
  if (!context) return "out of memory";
  return context->errstr[0] ? std::string(context->errstr) : "connection lost";
}
}  // namespace

RedisConnection::~RedisConnection() {
  Close();
}

void RedisConnection::Close() {
  if (context_) redisFree(context_);
  context_ = nullptr;
}

bool RedisConnection::Connect(const LeaderboardServer& server, std::string& error) {
  Close();
  context_ = redisConnectWithTimeout(server.host.c_str(), server.port, ToTimeval(kConnectTimeout));
  if (!context_ || context_->err) {
    error = "cannot reach " + server.Describe() + ": " + ContextError(context_);
    Close();
    return false;
  }
  if (redisSetTimeout(context_, ToTimeval(kCommandTimeout)) != REDIS_OK) {
    error = "cannot set a time-out on the connection to " + server.Describe();
    Close();
    return false;
  }
  std::vector<std::vector<std::string>> setup;
  if (!server.password.empty()) setup.push_back({"AUTH", server.password});
  if (server.database != 0) setup.push_back({"SELECT", std::to_string(server.database)});
  if (setup.empty()) return true;
  auto replies = Pipeline(setup, error);
  if (!replies) return false;
  for (std::size_t i = 0; i < replies->size(); ++i) {
    if (!(*replies)[i].IsError()) continue;
    // The server's own words may repeat what was sent; say only which step it refused.
    bool auth = setup[i][0] == "AUTH";
    error = server.Describe() +
            (auth ? " refused the password (FLOE_REDIS_PASSWORD)" : " refused the database");
    Close();
    return false;
  }
  return true;
}

std::optional<std::vector<RedisReply>> RedisConnection::Pipeline(
    const std::vector<std::vector<std::string>>& commands, std::string& error) {
  if (!context_) {
    error = "not connected";
    return std::nullopt;
  }
  for (const auto& command : commands) {
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const auto& arg : command) {
      argv.push_back(arg.data());
      lengths.push_back(arg.size());
    }
    if (redisAppendCommandArgv(context_, static_cast<int>(argv.size()), argv.data(),
                               lengths.data()) != REDIS_OK) {
      error = ContextError(context_);
      Close();
      return std::nullopt;
    }
  }
  std::vector<RedisReply> replies;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    void* raw = nullptr;
    if (redisGetReply(context_, &raw) != REDIS_OK || !raw) {
      error = ContextError(context_);
      Close();
      return std::nullopt;
    }
    replies.push_back(Copy(*static_cast<redisReply*>(raw)));
    freeReplyObject(raw);
  }
  return replies;
}

}  // namespace floe
