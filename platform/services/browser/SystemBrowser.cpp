#include "platform/services/browser/SystemBrowser.h"

#include <utility>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#define FLOE_SPAWNS_OPENER 1
extern char** environ;
#else
#include <SDL.h>
#endif

namespace floe {

SystemBrowser::SystemBrowser(std::string opener) : opener_(std::move(opener)) {}

#ifdef FLOE_SPAWNS_OPENER
bool SystemBrowser::Open(const std::string& url, std::string& reason) {
  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&quiet, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = opener_, address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  int failed = posix_spawnp(&pid, program.c_str(), &quiet, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&quiet);
  if (failed != 0) {
    reason = "cannot start " + opener_ + ": " + std::strerror(failed);
    return false;
  }
  openers_.push_back({static_cast<int>(pid), url, 0});
  return true;
}

std::vector<SystemBrowser::Failure> SystemBrowser::Poll(float seconds) {
  std::vector<Failure> failures;
  for (std::size_t i = 0; i < openers_.size();) {
    Opener& opener = openers_[i];
    opener.age += seconds;
    int status = 0;
    pid_t ended = waitpid(opener.pid, &status, WNOHANG);
    if (ended == 0) {  // still running
      ++i;
      continue;
    }
    bool succeeded = ended == opener.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    // After the watch it is the browser's own business how it ends (closed by the player).
    if (!succeeded && ended == opener.pid && opener.age <= kWatchSeconds) {
      std::string how = WIFEXITED(status)
                            ? "ended with " + std::to_string(WEXITSTATUS(status))
                            : "was stopped by signal " + std::to_string(WTERMSIG(status));
      failures.push_back({opener.url, "no browser started (" + opener_ + " " + how + ")"});
    }
    openers_.erase(openers_.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return failures;
}
#else
bool SystemBrowser::Open(const std::string& url, std::string& reason) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  reason = SDL_GetError();
  return false;
}

std::vector<SystemBrowser::Failure> SystemBrowser::Poll(float) {
  return {};
}
#endif

}  // namespace floe
