#pragma once
#include <filesystem>
#include <string>

namespace floe {

// A data directory of its own for a command, removed with everything in it when it goes, so
// that checks and bot runs never touch the player's progress.
class TemporaryDir {
 public:
  explicit TemporaryDir(const std::string& prefix);
  ~TemporaryDir();
  TemporaryDir(const TemporaryDir&) = delete;
  TemporaryDir& operator=(const TemporaryDir&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace floe
