#include "bot/CampaignWorkers.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <thread>

#include "board/BoardLoader.h"

namespace floe {
namespace {
std::string Encode(std::size_t index, const CampaignPlay::Summary& s) {
  std::ostringstream line;
  line << index << ' ' << s.attempts << ' ' << s.completions << ' ' << s.bestStars << ' '
       << s.bestMoves << '\n';
  return line.str();
}

// Plays the files whose index falls to this worker and writes one line a level to `fd`.
void Work(const std::vector<std::string>& files, std::size_t worker, std::size_t workers,
          const CampaignPlay::Options& options, int fd) {
  for (std::size_t i = worker; i < files.size(); i += workers) {
    CampaignPlay::Summary summary;
    summary.attempts = -1;  // a bad file
    if (auto loaded = BoardLoader::Load(files[i]))
      summary = CampaignPlay::PlayLevel(std::filesystem::path(files[i]).stem().string(),
                                        *loaded.layout, options);
    std::string line = Encode(i, summary);
    if (::write(fd, line.data(), line.size()) < 0) return;
  }
}
}  // namespace

std::size_t CampaignWorkers::DefaultWorkers() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency() / 2, 1, kMaxWorkers);
}

std::map<std::size_t, CampaignPlay::Summary> CampaignWorkers::Play(
    const std::vector<std::string>& files, const CampaignPlay::Options& options,
    std::size_t workers) {
  workers = std::clamp<std::size_t>(workers, 1, std::max<std::size_t>(files.size(), 1));
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  std::vector<std::pair<pid_t, FILE*>> children;
  for (std::size_t w = 0; w < workers; ++w) {
    int fds[2];
    if (::pipe(fds) != 0) break;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      Work(files, w, workers, options, fds[1]);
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
  std::map<std::size_t, CampaignPlay::Summary> results;
  for (auto& [pid, in] : children) {
    std::size_t index = 0;
    CampaignPlay::Summary s;
    while (std::fscanf(in, "%zu %d %d %d %d", &index, &s.attempts, &s.completions, &s.bestStars,
                       &s.bestMoves) == 5)
      if (index < files.size()) results[index] = s;
    std::fclose(in);
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  return results;
}

}  // namespace floe
