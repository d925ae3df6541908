#include "app/LeaderboardChoice.h"

#include <cstdlib>

#include "platform/services/LeaderboardServer.h"
#include "platform/services/MobileServices.h"

namespace floe {
namespace {
std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

bool ChooseLeaderboard(const CommandLine& options, std::string& error) {
  std::string url =
      options.leaderboardUrl.empty() ? Environment("FLOE_LEADERBOARD") : options.leaderboardUrl;
  if (url.empty()) {
    if (!options.playerName.empty()) MobileServices::SetLeaderboardPlayerName(options.playerName);
    return true;
  }
  std::string why;
  auto server = LeaderboardServer::Parse(url, why);
  if (!server) {
    error = "FLOE_LEADERBOARD: " + why;
    return false;
  }
  server->password = Environment("FLOE_REDIS_PASSWORD");
  MobileServices::UseLeaderboardServer(*server, options.playerName);
  return true;
}

}  // namespace floe
