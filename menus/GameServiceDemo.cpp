/*
 * Drives a leaderboard test panel. Awake starts the mobile services if nothing else has, and the
 * button methods then ask the game services for a view, a score report or the player's score.
 * Showing and sending do nothing until the game services are initialised. A loaded score comes
 * back through a callback that writes it to the label.
 */
#include "menus/GameServiceDemo.h"

#include "menus/MobileServicesSettings.h"
#include "platform/services/GameServices.h"
#include "platform/services/MobileServices.h"

namespace floe {

void GameServiceDemo::Awake() {
  if (!MobileServices::IsInitialized()) MobileServicesSettings::InitializeRuntime();
}

void GameServiceDemo::ShowLeaderboardUI() {
  if (GameServices::IsInitialized()) GameServices::ShowLeaderboardUI();
}

void GameServiceDemo::ShowAchievementsUI() {
  if (GameServices::IsInitialized()) GameServices::ShowAchievementsUI();
}

void GameServiceDemo::SubmitScoreToLeaderboard() {
  if (GameServices::IsInitialized())
    GameServices::ReportScore(kTestScore, MobileServicesSettings::kMaxDistanceLeaderboard);
}

void GameServiceDemo::LoadLocalUserScore() {
  // No initialised check here: the services ignore the request when they are not ready.
  GameServices::LoadLocalUserScore(
      MobileServicesSettings::kMaxDistanceLeaderboard,
      [this](const std::string& name, const std::optional<LeaderboardScore>& score) {
        OnLocalUserScoreLoaded(name, score);
      },
      this);
}

void GameServiceDemo::OnLocalUserScoreLoaded(const std::string& leaderboardName,
                                             const std::optional<LeaderboardScore>& score) {
  if (!scoreText) return;
  // The presence of a score is tested, not its value, so a stored 0 is still shown as a score.
  if (score)
    scoreText->SetText("Your score is:" + std::to_string(score->value));
  else
    scoreText->SetText("No score found on " + leaderboardName);
}

}  // namespace floe
