#include "platform/services/GameServices.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {

bool GameServices::IsInitialized() {
  return MobileServicesRuntime::Get().gameServices().IsInitialized();
}

void GameServices::ShowLeaderboardUI() {
  MobileServicesRuntime::Get().gameServices().ShowLeaderboardUI();
}

void GameServices::ShowAchievementsUI() {
  MobileServicesRuntime::Get().gameServices().ShowAchievementsUI();
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardName,
                               ReportCallback callback, CallbackOwner owner) {
  MobileServicesRuntime::Get().gameServices().ReportScore(score, leaderboardName,
                                                          std::move(callback), std::move(owner));
}

void GameServices::HoldScore(std::int64_t score, const std::string& leaderboardName) {
  MobileServicesRuntime::Get().gameServices().HoldScore(score, leaderboardName);
}

void GameServices::LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                                      CallbackOwner owner) {
  MobileServicesRuntime::Get().gameServices().LoadLocalUserScore(
      leaderboardName, std::move(callback), std::move(owner));
}

}  // namespace floe
