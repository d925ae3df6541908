#include "app/CampaignBotCommand.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <thread>

#include "board/BoardLoader.h"
#include "bot/CampaignPlay.h"

namespace floe {
namespace {
constexpr const char* kUsage =
    "usage: floe bot (--level NAME|FILE | --campaign) [--attempts K] [--seed N] [--json]\n"
    "                [--data-dir DIR] [--jobs N]\n";
constexpr int kMaxJobs = 6;

struct BotArgs {
  std::string level;
  bool campaign = false;
  bool json = false;
  int attempts = 0;
  int jobs = 0;
  CampaignPlay::Options play;
};

std::optional<int> Number(const std::string& text) {
  try {
    size_t used = 0;
    long value = std::stol(text, &used);
    if (used != text.size() || value < 0 || value > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

bool Parse(const std::vector<std::string>& args, BotArgs& parsed, std::ostream& err) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool hasValue = i + 1 < args.size();
    std::optional<int> value = hasValue ? Number(args[i + 1]) : std::nullopt;
    if (a == "--campaign") {
      parsed.campaign = true;
    } else if (a == "--json") {
      parsed.json = true;
    } else if (a == "--level" && hasValue) {
      parsed.level = args[++i];
    } else if (a == "--data-dir" && hasValue) {
      parsed.play.dataDir = args[++i];
    } else if ((a == "--attempts" || a == "--seed" || a == "--jobs") && value) {
      ++i;
      if (a == "--attempts") parsed.attempts = std::max(1, *value);
      if (a == "--seed") parsed.play.seed = static_cast<unsigned>(*value);
      if (a == "--jobs") parsed.jobs = std::max(1, *value);
    } else {
      err << "floe bot: unexpected argument " << a << "\n" << kUsage;
      return false;
    }
  }
  if (parsed.campaign == !parsed.level.empty()) {
    err << kUsage;
    return false;
  }
  parsed.play.attempts = parsed.attempts;
  return true;
}

// A level by its name ("Level12" is content/levels/Level12.txt) or by its file.
std::string FileOf(const std::string& level) {
  if (std::filesystem::is_regular_file(level)) return level;
  return CampaignPlay::LevelFile(level);
}

std::string NameOf(const std::string& level) {
  std::filesystem::path p(level);
  return p.has_extension() ? p.stem().string() : level;
}

std::string Encode(size_t index, const CampaignPlay::Summary& s) {
  std::ostringstream line;
  line << index << ' ' << s.attempts << ' ' << s.completions << ' ' << s.bestStars << ' '
       << s.bestMoves << '\n';
  return line.str();
}

// Plays the levels whose index falls to this worker and writes one line a level to `fd`.
void Work(const std::vector<std::string>& levels, size_t worker, size_t workers,
          const CampaignPlay::Options& play, int fd) {
  for (size_t i = worker; i < levels.size(); i += workers) {
    CampaignPlay::Summary summary;
    summary.attempts = -1;  // a bad file
    if (auto loaded = BoardLoader::Load(FileOf(levels[i])))
      summary = CampaignPlay::PlayLevel(NameOf(levels[i]), *loaded.layout, play);
    std::string line = Encode(i, summary);
    if (::write(fd, line.data(), line.size()) < 0) return;
  }
}

// The levels are independent and each attempt has an engine of its own, so worker processes
// play them side by side; the results come back through pipes in any order.
std::map<size_t, CampaignPlay::Summary> PlayAll(const std::vector<std::string>& levels,
                                                const BotArgs& args) {
  size_t workers = args.jobs > 0
                       ? args.jobs
                       : std::clamp<size_t>(std::thread::hardware_concurrency() / 2, 1, kMaxJobs);
  workers = std::min(workers, levels.size());
  std::vector<std::pair<pid_t, FILE*>> children;
  for (size_t w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      Work(levels, w, workers, args.play, fds[1]);
      ::close(fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      break;
    }
    children.push_back({pid, ::fdopen(fds[0], "r")});
  }
  std::map<size_t, CampaignPlay::Summary> results;
  for (auto& [pid, in] : children) {
    size_t index = 0;
    CampaignPlay::Summary s;
    while (std::fscanf(in, "%zu %d %d %d %d", &index, &s.attempts, &s.completions, &s.bestStars,
                       &s.bestMoves) == 5)
      if (index < levels.size()) results[index] = s;
    std::fclose(in);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  return results;
}
}  // namespace

bool IsCampaignBotCommand(const std::vector<std::string>& args) {
  return std::any_of(args.begin(), args.end(),
                     [](const std::string& a) { return a == "--level" || a == "--campaign"; });
}

int RunCampaignBotCommand(const std::vector<std::string>& args, std::ostream& out,
                          std::ostream& err) {
  BotArgs parsed;
  if (!Parse(args, parsed, err)) return 2;
  std::vector<std::string> levels =
      parsed.campaign ? CampaignPlay::LevelNames() : std::vector<std::string>{parsed.level};
  if (!parsed.play.dataDir.empty()) std::filesystem::create_directories(parsed.play.dataDir);
  for (const std::string& level : levels) {
    auto loaded = BoardLoader::Load(FileOf(level));
    if (!loaded) {
      err << loaded.error << "\n";
      return 1;
    }
  }
  auto results = PlayAll(levels, parsed);
  int failed = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    auto found = results.find(i);
    if (found == results.end() || found->second.attempts < 0) {
      err << "floe bot: " << levels[i] << " was not played\n";
      return 1;
    }
    CampaignPlay::Summary& s = found->second;
    s.level = NameOf(levels[i]);
    bool rate = parsed.attempts > 0;
    out << (parsed.json ? CampaignPlay::Json(s, rate) + "\n" : CampaignPlay::Text(s, rate));
    failed += s.completed() ? 0 : 1;
  }
  if (parsed.campaign && !parsed.json)
    out << levels.size() - failed << " of " << levels.size() << " levels completed\n";
  return failed ? 1 : 0;
}

}  // namespace floe
