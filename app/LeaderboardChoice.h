#pragma once
#include <string>

#include "app/CommandLine.h"

namespace floe {

// Picks where the leaderboards live for this run, for the game and the bot alike: the server of
// --leaderboard, else of FLOE_LEADERBOARD, else the local file in the data directory. The
// server's password comes only from FLOE_REDIS_PASSWORD. Call with the engine running, before
// the first scene. False with the reason in `error` when the URL from the environment is bad.
bool ChooseLeaderboard(const CommandLine& options, std::string& error);

}  // namespace floe
