#pragma once
// `floe board FILE [--bot] [--json]`: check a board or chunk file as the game sees it.

#include <iosfwd>
#include <string>
#include <vector>

namespace floe {

// The arguments after "board"; returns the exit status: 0, 1 for a bad file or (with --bot)
// a board the bot cannot climb, 2 for a bad command line.
int RunBoardCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace floe
