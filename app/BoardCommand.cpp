#include "app/BoardCommand.h"

#include <filesystem>
#include <ostream>
#include <random>

#include "board/BoardLoader.h"
#include "bot/BoardCheck.h"

namespace floe {
namespace {
constexpr const char* kUsage = "usage: floe board FILE [--bot] [--json]\n";

// A data directory of its own, so that a check never touches the player's progress.
class TemporaryDir {
 public:
  TemporaryDir() {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() /
            ("floe-board-" + std::to_string(entropy()) + std::to_string(entropy()));
    std::filesystem::create_directories(path_);
  }
  ~TemporaryDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};
}  // namespace

int RunBoardCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string file;
  bool bot = false, json = false;
  for (const std::string& a : args) {
    if (a == "--bot") {
      bot = true;
    } else if (a == "--json") {
      json = true;
    } else if (!a.empty() && a[0] != '-' && file.empty()) {
      file = a;
    } else {
      err << "floe board: unexpected argument " << a << "\n" << kUsage;
      return 2;
    }
  }
  if (file.empty()) {
    err << kUsage;
    return 2;
  }
  auto loaded = BoardLoader::Load(file);
  if (!loaded) {
    err << loaded.error << "\n";
    return 1;
  }
  TemporaryDir data;
  BoardCheck::Options options;
  options.bot = bot;
  options.dataDir = data.path();
  auto report = BoardCheck::Run(*loaded.layout, options);
  if (!report) {
    err << file << ": the board cannot be set up\n";
    return 1;
  }
  out << (json ? BoardCheck::Json(*report, bot) + "\n"
               : BoardCheck::Text(*loaded.layout, *report, bot));
  return bot && !report->climbable ? 1 : 0;
}

}  // namespace floe
