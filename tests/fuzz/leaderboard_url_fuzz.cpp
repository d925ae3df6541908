// The shared leaderboard's address (--leaderboard, FLOE_LEADERBOARD) over arbitrary text: each
// is a server or a refusal with a reason, never a crash or a hang; a server's own description
// reads back as the same server, and never holds a password.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/services/leaderboard/LeaderboardServer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using floe::LeaderboardServer;
  std::string url(reinterpret_cast<const char*>(data), size);
  std::string error;
  auto server = LeaderboardServer::Parse(url, error);
  if (!server) {
    if (error.empty()) {
      std::fprintf(stderr, "an address refused without a reason\n");
      std::abort();
    }
    return 0;
  }
  if (server->host.empty() || server->port < 1 || server->port > 65535 || server->database < 0 ||
      !server->password.empty()) {
    std::fprintf(stderr, "an address taken with a value out of range\n");
    std::abort();
  }
  auto again = LeaderboardServer::Parse(server->Describe(), error);
  if (!again || again->host != server->host || again->port != server->port ||
      again->database != server->database) {
    std::fprintf(stderr, "'%s' does not read back as the same server\n",
                 server->Describe().c_str());
    std::abort();
  }
  return 0;
}
