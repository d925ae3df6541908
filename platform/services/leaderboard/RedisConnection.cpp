#include "platform/services/leaderboard/RedisConnection.h"

#include <hiredis.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace floe {
namespace {
timeval ToTimeval(std::chrono::milliseconds ms) {
  timeval tv{};
  tv.tv_sec = static_cast<decltype(tv.tv_sec)>(ms.count() / 1000);
  tv.tv_usec = static_cast<decltype(tv.tv_usec)>((ms.count() % 1000) * 1000);
  return tv;
}

std::string ContextError(const redisContext* context) {
  if (!context) return "out of memory";
  return context->errstr[0] ? std::string(context->errstr) : "connection lost";
}

// The commands in the protocol's form, all in one buffer to be sent at once.
std::optional<std::string> Format(const std::vector<std::vector<std::string>>& commands) {
  std::string bytes;
  for (const auto& command : commands) {
    std::vector<const char*> argv;
    std::vector<std::size_t> lengths;
    for (const auto& arg : command) {
      argv.push_back(arg.data());
      lengths.push_back(arg.size());
    }
    char* formatted = nullptr;
    int length = redisFormatCommandArgv(&formatted, static_cast<int>(argv.size()), argv.data(),
                                        lengths.data());
    if (length < 0 || !formatted) return std::nullopt;
    bytes.append(formatted, static_cast<std::size_t>(length));
    redisFreeCommand(formatted);
  }
  return bytes;
}
}  // namespace

RedisConnection::~RedisConnection() {
  Close();
}

void RedisConnection::Close() {
  if (context_) redisFree(context_);
  context_ = nullptr;
  reader_ = RedisReplyReader(limits_);
}

RedisConnection::Clock::time_point RedisConnection::Until(Clock::time_point deadline) const {
  return std::min(deadline, Clock::time_point(Clock::duration(cutoff_.load())));
}

bool RedisConnection::Connect(const LeaderboardServer& server, Clock::time_point deadline,
                              std::string& error) {
  Close();
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(Until(deadline) - Clock::now());
  if (left.count() <= 0) {
    error = "cannot reach " + server.Describe() + ": no time left";
    return false;
  }
  context_ = redisConnectWithTimeout(server.host.c_str(), server.port,
                                     ToTimeval(std::min(left, kConnectTimeout)));
  if (!context_ || context_->err) {
    error = "cannot reach " + server.Describe() + ": " + ContextError(context_);
    Close();
    return false;
  }
  std::vector<std::vector<std::string>> setup;
  if (!server.password.empty())
    setup.push_back(server.user.empty()
                        ? std::vector<std::string>{"AUTH", server.password}
                        : std::vector<std::string>{"AUTH", server.user, server.password});
  if (server.database != 0) setup.push_back({"SELECT", std::to_string(server.database)});
  if (setup.empty()) return true;
  auto replies = Pipeline(setup, deadline, error);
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

bool RedisConnection::Wait(short events, Clock::time_point deadline, std::string& error) {
  for (;;) {
    auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(Until(deadline) - Clock::now());
    if (left.count() <= 0) {
      error = "no answer in time";
      return false;
    }
    pollfd watched{context_->fd, events, 0};
    int ready = poll(&watched, 1, static_cast<int>(std::min(left, kWaitSlice).count()));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) {
      error = std::strerror(errno);
      return false;
    }
  }
}

bool RedisConnection::SendAll(const std::string& bytes, Clock::time_point deadline,
                              std::string& error) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    if (!Wait(POLLOUT, deadline, error)) return false;
    ssize_t n =
        send(context_->fd, bytes.data() + sent, bytes.size() - sent, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      error = std::strerror(errno);
      return false;
    }
  }
  return true;
}

bool RedisConnection::Receive(Clock::time_point deadline, std::string& error) {
  for (;;) {
    if (!Wait(POLLIN, deadline, error)) return false;
    char chunk[4096];
    ssize_t n = recv(context_->fd, chunk, sizeof chunk, MSG_DONTWAIT);
    if (n > 0) {
      reader_.Feed(std::string_view(chunk, static_cast<std::size_t>(n)));
      return true;
    }
    if (n == 0) {
      error = "the server closed the connection";
      return false;
    }
    if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
      error = std::strerror(errno);
      return false;
    }
  }
}

std::optional<std::vector<RedisReply>> RedisConnection::Pipeline(
    const std::vector<std::vector<std::string>>& commands, Clock::time_point deadline,
    std::string& error) {
  if (!context_) {
    error = "not connected";
    return std::nullopt;
  }
  auto bytes = Format(commands);
  if (!bytes) error = "a command could not be written";
  std::vector<RedisReply> replies;
  bool ok = bytes && SendAll(*bytes, deadline, error);
  while (ok && replies.size() < commands.size()) {
    RedisReply reply;
    switch (reader_.Next(reply)) {
      case RedisReplyReader::Status::Reply:
        replies.push_back(std::move(reply));
        break;
      case RedisReplyReader::Status::Refused:
        error = "refused its reply: " + reader_.why();
        ok = false;
        break;
      case RedisReplyReader::Status::NeedMore:
        ok = Receive(deadline, error);
        break;
    }
  }
  if (!ok) {
    Close();
    return std::nullopt;
  }
  // More than was asked for would be taken for the answers to the next commands: the next
  // request starts on a new connection instead.
  if (reader_.buffered() > 0) Close();
  return replies;
}

}  // namespace floe
