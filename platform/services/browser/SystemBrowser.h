#pragma once
#include <string>
#include <vector>

namespace floe {

// Opens pages in the desktop's browser and tells when that failed. On Linux the opener
// (xdg-open) runs with its input and output on /dev/null, so a browser's complaints never reach
// the game's terminal, and is watched for kWatchSeconds of real time: an opener that fails in
// that time (no browser, or one that refuses to start, such as Chromium run as root) is
// reported then; one still running then (it waits on the browser it started) counts as opened,
// and is only reaped once it ends. Elsewhere the page goes to SDL, which says at once.
class SystemBrowser {
 public:
  static constexpr float kWatchSeconds = 5;
  struct Failure {
    std::string url;
    std::string reason;
  };

  // `opener` is the program given the address as its one argument.
  explicit SystemBrowser(std::string opener = "xdg-open");
  SystemBrowser(const SystemBrowser&) = delete;
  SystemBrowser& operator=(const SystemBrowser&) = delete;

  // Starts opening `url`; false, with the reason, when the opener cannot even be started.
  bool Open(const std::string& url, std::string& reason);
  // Called every frame with the real seconds since the last call: the pages whose opener has
  // failed since, each once.
  std::vector<Failure> Poll(float seconds);
  // Openers not yet reaped.
  std::size_t running() const { return openers_.size(); }

 private:
  struct Opener {
    int pid;
    std::string url;
    float age;  // real seconds since it was started
  };
  std::string opener_;
  std::vector<Opener> openers_;
};

}  // namespace floe
