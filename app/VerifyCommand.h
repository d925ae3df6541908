#pragma once
// `floe verify --leaderboard redis://HOST:PORT/DB [--group NAME] [--consumer NAME]`: a worker
// that proves the runs offered to a verified leaderboard by replaying them.

#include <iosfwd>
#include <string>
#include <vector>

namespace floe {

// The arguments after "verify". Reads the stream floe:submissions in the consumer group
// NAME@BUILD (this build's own: entries of other builds are left to their verifiers), replays
// each run and writes the score and name when the replay proves it, else the entry's id and the
// reason to floe:rejected. Prints one JSON line per entry. Runs until SIGINT or SIGTERM, or with
// --drain until nothing waits. Returns 0, or 2 for a bad command line.
int RunVerifyCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace floe
