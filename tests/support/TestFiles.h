#pragma once
// Helpers for tests that touch files: a scratch directory, whole-file I/O and running a command.

#include <cstdint>
#include <string>
#include <vector>

namespace floe::test {

// A fresh directory under the system's temporary directory, removed with its content.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// Both wait first for the saves the running engine has handed to its writer.
std::vector<uint8_t> ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);

struct CommandResult {
  int status = -1;  // exit status, or -1 when the command could not run
  std::string output;
};

// Runs a shell command and collects its standard output.
CommandResult RunCommand(const std::string& command);

}  // namespace floe::test
