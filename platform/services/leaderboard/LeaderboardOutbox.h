#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace floe {

// Scores reported to a shared leaderboard and not yet confirmed by its server, kept in the data
// directory and rewritten atomically on every change, so that a score made while the server is
// unreachable (or while the game is closed mid-send) is sent later. The server keeps the greater
// score, so only each leaderboard's highest pending score matters.
class LeaderboardOutbox {
 public:
  using Pending = std::map<std::string, std::int64_t>;

  // Reads the file; unusable content is set aside and nothing is pending.
  void Open(const std::string& filePath);
  // The file's text as scores by leaderboard name; nothing when it is not such a file.
  static std::optional<Pending> Parse(const std::string& text);
  static std::string ToText(const Pending& pending);
  void Add(const std::string& leaderboardName, std::int64_t score);
  // The server has `score` on that leaderboard: anything pending up to it is done.
  void Delivered(const std::string& leaderboardName, std::int64_t score);
  const std::map<std::string, std::int64_t>& pending() const { return pending_; }

 private:
  void Persist();
  std::string path_;
  std::map<std::string, std::int64_t> pending_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
