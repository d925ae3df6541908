#include "platform/io/ResourcePath.h"

#include <filesystem>
#include <vector>

#include "platform/io/FileSystem.h"

namespace floe {

std::string ResourcePath::ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().string();
}

std::string ResourcePath::SourceDir() {
  return FLOE_SOURCE_DIR;
}

std::string ResourcePath::Find(const std::string& folder, const std::string& relative,
                               const std::string& overrideRoot) {
  std::vector<std::string> roots;
  if (!overrideRoot.empty()) roots.push_back(overrideRoot);
  if (auto exe = ExecutableDir(); !exe.empty()) roots.push_back(exe + "/" + folder);
  roots.push_back(SourceDir() + "/" + folder);
  for (auto& root : roots)
    if (FileSystem::Exists(root + "/" + relative)) return root + "/" + relative;
  return roots.back() + "/" + relative;
}

}  // namespace floe
