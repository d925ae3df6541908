#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace floe {

// The local player's score on one leaderboard.
struct LeaderboardScore {
  std::string leaderboardName;
  std::string leaderboardId;
  std::int64_t value = 0;
  std::int64_t dateTicks = 0;  // when it was reported, local clock ticks
};

// The local player's best score on each leaderboard, kept as JSON in the data directory and
// rewritten atomically on every change. Higher scores are better.
class LeaderboardStore {
 public:
  using Scores = std::map<std::string, LeaderboardScore>;

  // Reads the file; unreadable content is logged, moved aside and replaced by no scores.
  void Open(const std::string& filePath);
  // The file's text as scores by leaderboard name; nothing when it is not such a file.
  static std::optional<Scores> Parse(const std::string& text);
  static std::string ToText(const Scores& scores);
  std::optional<LeaderboardScore> LocalScore(const std::string& leaderboardName) const;
  std::vector<LeaderboardScore> AllScores() const;
  // Keeps `value` when the leaderboard has no score yet or `value` beats it; returns whether
  // it was kept.
  bool Report(const std::string& leaderboardName, const std::string& leaderboardId,
              std::int64_t value, std::int64_t nowTicks);

 private:
  void Persist();
  std::string path_;
  Scores scores_;
  bool warnedUnwritable_ = false;
};

}  // namespace floe
