#include "platform/services/leaderboard/LeaderboardServer.h"

#include <charconv>

namespace floe {
namespace {
constexpr std::string_view kScheme = "redis://";
constexpr int kMaxDatabase = 1 << 20;

bool ParseBoundedInt(std::string_view text, int low, int high, int& value) {
  if (text.empty() || text.size() > 7) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= low && value <= high;
}

bool IsHostChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// HOST or [IPv6]; the rest of `authority` after the host goes to `rest`.
bool SplitHost(std::string_view authority, std::string& host, std::string_view& rest) {
  if (!authority.empty() && authority.front() == '[') {
    auto close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    std::string_view inner = authority.substr(1, close - 1);
    for (char c : inner)
      if (!(IsHostChar(c) || c == ':')) return false;
    host = std::string(inner);
    rest = authority.substr(close + 1);
    return true;
  }
  auto colon = authority.find(':');
  std::string_view name = authority.substr(0, colon);
  if (name.empty()) return false;
  for (char c : name)
    if (!IsHostChar(c)) return false;
  host = std::string(name);
  rest = colon == std::string_view::npos ? std::string_view{} : authority.substr(colon);
  return true;
}
}  // namespace

std::optional<LeaderboardServer> LeaderboardServer::Parse(const std::string& url,
                                                          std::string& error) {
  std::string_view text = url;
  if (text.substr(0, kScheme.size()) != kScheme) {
    error = "a leaderboard URL starts with redis://";
    return std::nullopt;
  }
  text.remove_prefix(kScheme.size());
  auto slash = text.find('/');
  std::string_view authority = text.substr(0, slash);
  std::string_view path = slash == std::string_view::npos ? std::string_view{} : text.substr(slash);
  // A password in the URL would end up in shell histories and process lists: refuse it, and
  // do not repeat the URL.
  if (authority.find('@') != std::string_view::npos) {
    error = "the leaderboard URL must not hold a user or password; set FLOE_REDIS_PASSWORD";
    return std::nullopt;
  }
  LeaderboardServer server;
  std::string_view rest;
  if (!SplitHost(authority, server.host, rest)) {
    error = "the leaderboard URL needs a host name, as in redis://127.0.0.1:6379/0";
    return std::nullopt;
  }
  if (!rest.empty() &&
      (rest.front() != ':' || !ParseBoundedInt(rest.substr(1), 1, 65535, server.port))) {
    error = "the leaderboard URL's port must be a number from 1 to 65535";
    return std::nullopt;
  }
  if (path.size() > 1 && !ParseBoundedInt(path.substr(1), 0, kMaxDatabase, server.database)) {
    error = "the leaderboard URL's database must be a number, as in redis://HOST:PORT/0";
    return std::nullopt;
  }
  return server;
}

std::string LeaderboardServer::Describe() const {
  bool ipv6 = host.find(':') != std::string::npos;
  return std::string(kScheme) + (ipv6 ? "[" + host + "]" : host) + ":" + std::to_string(port) +
         "/" + std::to_string(database);
}

}  // namespace floe
