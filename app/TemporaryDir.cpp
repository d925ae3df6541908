#include "app/TemporaryDir.h"

#include <random>

namespace floe {

TemporaryDir::TemporaryDir(const std::string& prefix) {
  std::random_device entropy;
  path_ = std::filesystem::temp_directory_path() /
          (prefix + std::to_string(entropy()) + std::to_string(entropy()));
  std::filesystem::create_directories(path_);
}

TemporaryDir::~TemporaryDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace floe
