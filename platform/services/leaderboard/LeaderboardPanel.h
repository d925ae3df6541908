#pragma once
#include "platform/services/leaderboard/LeaderboardView.h"
#include "platform/services/overlays/OverlayPresenter.h"

namespace floe {

// The leaderboard overlay of a shared leaderboard: its best players with their places, names
// and scores (the local player's line marked), then the local player's own place and best.
struct LeaderboardPanel {
  static constexpr const char* kOffline = "Offline: your best so far";
  static constexpr const char* kNoScoresYet = "No scores yet";
  static constexpr const char* kNoScore = "No score yet";

  static Overlay Build(const LeaderboardView& view);
};

}  // namespace floe
