#pragma once
#include <chrono>
#include <optional>
#include <string>

namespace floe {

// Where a shared leaderboard lives: a Redis server and database, from a URL of the form
// redis://HOST:PORT/DB (port 6379 and database 0 when left out). The password never comes from
// the URL, so a URL can be logged; it is set from the environment and is never shown.
struct LeaderboardServer {
  static constexpr int kDefaultPort = 6379;

  std::string host;
  int port = kDefaultPort;
  int database = 0;
  std::string password;  // empty: no AUTH
  std::string user;      // an access-list user (FLOE_REDIS_USER); empty: the default user
  // The longest one request (connecting, sending, every reply) may take before it counts as
  // failed, so a slow server never holds the requests behind it for longer. Not in the URL.
  std::chrono::milliseconds requestTime{1000};

  // The server of `url`, or nothing with the reason in `error`.
  static std::optional<LeaderboardServer> Parse(const std::string& url, std::string& error);
  // The URL without any secret, for log lines and messages.
  std::string Describe() const;
};

}  // namespace floe
