#pragma once
// `floe bot --runs N --seed S [--data-dir D] [--json]`: the bot plays endless runs headless.

#include <iosfwd>
#include <string>
#include <vector>

namespace floe {

// The arguments after "bot". Prints one line per run (with --json one JSON object: the run's
// summary with its number and seed) and then a summary; progress goes to `progress` unless it
// is null. Returns 0, 1 when a run had to be stopped before it ended, 2 for a bad command line.
int RunBotCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  std::ostream* progress);

}  // namespace floe
