#pragma once
// `floe save dump FILE | write FILE | check FILE`: inspect and edit save files as JSON.

#include <iosfwd>
#include <string>
#include <vector>

namespace floe {

// Called with the whole command line when argv[1] is "save"; returns the exit status.
int RunSaveCommand(int argc, char** argv);

// Whether the arguments after "save" are a verb and a file; the usage on `err` when not.
bool ParseSaveCommand(const std::vector<std::string>& args, std::ostream& err);
// The same with the arguments after "save" and explicit streams.
int RunSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

}  // namespace floe
