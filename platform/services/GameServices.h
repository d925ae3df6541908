#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/DeferredCallbacks.h"
#include "platform/services/leaderboard/LocalGameServices.h"

namespace floe {

// The game services: the leaderboard and achievements views, scores reported and loaded.
class GameServices {
 public:
  using ReportCallback = LocalGameServices::ReportCallback;
  using ScoreCallback = LocalGameServices::ScoreCallback;

  static bool IsInitialized();
  static void ShowLeaderboardUI();
  static void ShowAchievementsUI();
  // Callbacks come in a later frame, once, and only while `owner` (if given) still exists.
  static void ReportScore(std::int64_t score, const std::string& leaderboardName,
                          ReportCallback callback = nullptr, CallbackOwner owner = {});
  // Keeps a score about to be compared with the player's best (see LocalGameServices).
  static void HoldScore(std::int64_t score, const std::string& leaderboardName);
  static void LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                                 CallbackOwner owner = {});
};

}  // namespace floe
