#pragma once
#include <string>

namespace floe {

// Where the game's read-only files are: the folders beside the executable (an installed or
// built game carries its assets and content there), else the source tree it was built from.
class ResourcePath {
 public:
  // The directory holding the running executable ("" when it cannot be told).
  static std::string ExecutableDir();
  // `folder`/`relative` under the first root that has it: `overrideRoot` (when not empty), the
  // executable's directory, then the source tree. When none has it, the source tree's path.
  static std::string Find(const std::string& folder, const std::string& relative,
                          const std::string& overrideRoot = "");
  // The source tree the game was built from.
  static std::string SourceDir();
};

}  // namespace floe
