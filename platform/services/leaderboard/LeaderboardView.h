#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace floe {

// One line of a shared leaderboard: a player's place (1 for the best), name and best score.
struct LeaderboardEntry {
  int rank = 0;
  std::string playerId;
  std::string name;
  std::int64_t score = 0;
  bool isLocalPlayer = false;
};

// What the leaderboard view shows: the best players, and the local player's place and best.
struct LeaderboardView {
  static constexpr int kTopCount = 10;

  std::string leaderboardName;
  bool reached = false;  // false: the server did not answer; only the local best is known
  std::vector<LeaderboardEntry> top;
  std::string localName;
  std::optional<int> localRank;
  std::optional<std::int64_t> localScore;
};

}  // namespace floe
