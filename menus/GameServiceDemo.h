#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/leaderboard/LeaderboardStore.h"
#include "platform/ui/TextLabel.h"

namespace floe {

// A test panel for the leaderboard: its buttons show the platform's views, send a fixed score
// and read back the local player's score onto `scoreText`.
class GameServiceDemo : public Component {
 public:
  static constexpr std::int64_t kTestScore = 100;
  TextLabel* scoreText = nullptr;

  void Awake() override;
  void ShowLeaderboardUI();
  void ShowAchievementsUI();
  void SubmitScoreToLeaderboard();
  void LoadLocalUserScore();

 private:
  void OnLocalUserScoreLoaded(const std::string& leaderboardName,
                              const std::optional<LeaderboardScore>& score);
};

}  // namespace floe
