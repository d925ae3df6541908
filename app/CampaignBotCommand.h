#pragma once
// `floe bot --level NAME | --campaign [--attempts K] [--seed N] [--json] [--data-dir DIR]`:
// the game's own player proves campaign levels.

#include <iosfwd>
#include <string>
#include <vector>

namespace floe {

// The arguments after "bot"; returns 0 when every level played was completed, 1 when one was
// not or a level file is bad, 2 for a bad command line.
// The bot's campaign arguments: --level or --campaign among them.
bool IsCampaignBotCommand(const std::vector<std::string>& args);

int RunCampaignBotCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err);

}  // namespace floe
