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

// Plays one file and writes its line to `fd`.
void PlayOne(const std::string& file, std::size_t index, const CampaignPlay::Options& options,
             int fd) {
  CampaignPlay::Summary summary;
  summary.attempts = -1;  // a bad file
  if (auto loaded = BoardLoader::Load(file))
    summary = CampaignPlay::PlayLevel(std::filesystem::path(file).stem().string(), *loaded.layout,
                                      options);
  std::string line = Encode(index, summary);
  if (::write(fd, line.data(), line.size()) < 0) return;
}

bool ReadLine(int fd, std::map<std::size_t, CampaignPlay::Summary>& results, std::size_t count) {
  FILE* in = ::fdopen(fd, "r");
  if (!in) return false;
  std::size_t index = 0;
  CampaignPlay::Summary s;
  bool read = std::fscanf(in, "%zu %d %d %d %d", &index, &s.attempts, &s.completions, &s.bestStars,
                          &s.bestMoves) == 5;
  if (read && index < count) results[index] = s;
  std::fclose(in);
  return read;
}
}  // namespace

std::size_t CampaignWorkers::DefaultWorkers() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency() * 2 / 3, 1, kMaxWorkers);
}

std::map<std::size_t, CampaignPlay::Summary> CampaignWorkers::Play(
    const std::vector<std::string>& files, const CampaignPlay::Options& options,
    std::size_t workers) {
  workers = std::max<std::size_t>(workers, 1);
  std::fflush(nullptr);  // nothing buffered is written twice by the children
  std::map<std::size_t, CampaignPlay::Summary> results;
  std::map<pid_t, int> running;  // child and the read end of its pipe
  auto awaitOne = [&] {
    int status = 0;
    pid_t done = ::waitpid(-1, &status, 0);
    auto found = running.find(done);
    if (found == running.end()) return done > 0;
    ReadLine(found->second, results, files.size());
    running.erase(found);
    return true;
  };
  for (std::size_t i = 0; i < files.size(); ++i) {
    while (running.size() >= workers)
      if (!awaitOne()) break;
    int fds[2];
    if (::pipe(fds) != 0) break;
    pid_t pid = ::fork();
    if (pid == 0) {
      ::close(fds[0]);
      PlayOne(files[i], i, options, fds[1]);
      ::close(fds[1]);
      ::_exit(0);
    }
    ::close(fds[1]);
    if (pid < 0) {
      ::close(fds[0]);
      break;
    }
    running[pid] = fds[0];
  }
  while (!running.empty())
    if (!awaitOne()) break;
  return results;
}

}  // namespace floe
