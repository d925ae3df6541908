#include "platform/services/GameServices.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {
namespace {
MobileServicesRuntime& Runtime() {
  return MobileServicesRuntime::Get();
}
}  // namespace

bool GameServices::IsInitialized() {
  return Runtime().gameServices().IsInitialized();
}

void GameServices::ShowLeaderboardUI() {
  Runtime().gameServices().ShowLeaderboardUI();
}

void GameServices::ShowAchievementsUI() {
  Runtime().gameServices().ShowAchievementsUI();
}

void GameServices::ReportScore(std::int64_t score, const std::string& leaderboardName,
                               ReportCallback callback, CallbackOwner owner) {
  Runtime().gameServices().ReportScore(score, leaderboardName, std::move(callback),
                                       std::move(owner));
}

void GameServices::LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                                      CallbackOwner owner) {
  Runtime().gameServices().LoadLocalUserScore(leaderboardName, std::move(callback),
                                              std::move(owner));
}

}  // namespace floe
