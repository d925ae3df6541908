#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace floe {

// A run offered to a verified leaderboard: the claimed score with the recording that proves it
// and the id of the build that played it.
struct PendingSubmission {
  std::int64_t score = 0;
  std::string build;
  std::string recording;
};

// Runs waiting to be handed to a verified leaderboard's server, kept in the data directory and
// rewritten atomically on every change (as LeaderboardOutbox keeps bare scores), so a run made
// while the server is unreachable is sent later. Only each leaderboard's best run matters to a
// board that keeps the greater score, so one is kept per leaderboard.
class SubmissionOutbox {
 public:
  // A recording larger than this is not kept (no verifier would take it).
  static constexpr std::size_t kMaxRecordingBytes = 512 * 1024;

  // Reads the file; unusable content is set aside and nothing is pending.
  void Open(const std::string& filePath);
  void Add(const std::string& leaderboardName, PendingSubmission submission);
  // The server holds the run of `score` on that leaderboard: it and any lesser one are done.
  void Delivered(const std::string& leaderboardName, std::int64_t score);
  const std::map<std::string, PendingSubmission>& pending() const { return pending_; }

 private:
  void Persist();
  std::string path_;
  std::map<std::string, PendingSubmission> pending_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
