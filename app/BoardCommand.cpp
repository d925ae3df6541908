#include "app/BoardCommand.h"

#include <ostream>

#include "app/TemporaryDir.h"
#include "board/BoardLoader.h"
#include "bot/BoardCheck.h"

namespace floe {
namespace {
constexpr const char* kUsage = "usage: floe board FILE [--bot] [--json]\n";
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
  TemporaryDir data("floe-board-");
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
