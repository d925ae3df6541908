#include "platform/services/leaderboard/LocalGameServices.h"

#include "platform/core/Clock.h"
#include "platform/log/Debug.h"
#include "platform/scene/Time.h"
#include "platform/services/leaderboard/LeaderboardPanel.h"

namespace floe {

std::string LocalGameServices::IdOf(const std::string& name) const {
  auto it = ids_.find(name);
  return it == ids_.end() ? name : it->second;
}

bool LocalGameServices::CheckInitialized(const char* request) const {
  if (!initialized_) Debug::Log(std::string("Game services are not initialized: ") + request);
  return initialized_;
}

void LocalGameServices::ShowLeaderboardUI() {
  if (!CheckInitialized("show leaderboards")) return;
  if (shared_) return ShowSharedLeaderboards();
  Overlay panel = Overlay::Make(OverlayKind::Leaderboard, "Leaderboards");
  std::map<std::string, std::string> rows;
  for (auto& [name, id] : ids_) rows[name] = "No score yet";
  for (auto& score : store_.AllScores()) rows[score.leaderboardName] = std::to_string(score.value);
  for (auto& [name, value] : rows) panel.rows.push_back({name, value});
  if (panel.rows.empty()) panel.message = "No leaderboards yet";
  overlays_.Open(std::move(panel), nullptr);
}

void LocalGameServices::ShowSharedLeaderboards() {
  // A second press while the answer is on its way or the panel is up shows nothing new.
  if (overlays_.IsWaitingOrOpen(OverlayKind::Leaderboard) || viewsAwaited_ > 0) return;
  if (ids_.empty()) {
    overlays_.Open(Overlay::Make(OverlayKind::Leaderboard, "Leaderboards", "No leaderboards yet"),
                   nullptr);
    return;
  }
  for (auto& [name, id] : ids_) {
    ++viewsAwaited_;
    shared_->LoadView(name,
                      [this](const LeaderboardView& view) {
                        --viewsAwaited_;
                        overlays_.Open(LeaderboardPanel::Build(view), nullptr);
                      },
                      {});
  }
}

void LocalGameServices::ShowAchievementsUI() {
  if (!CheckInitialized("show achievements")) return;
  overlays_.Open(Overlay::Make(OverlayKind::Achievements, "Achievements", "No achievements yet"),
                 nullptr);
}

void LocalGameServices::ReportScore(std::int64_t score, const std::string& leaderboardName,
                                    ReportCallback callback, CallbackOwner owner) {
  if (!CheckInitialized("report score")) return;
  if (shared_)
    return shared_->Report(leaderboardName, score, std::move(callback), std::move(owner));
  store_.Report(leaderboardName, IdOf(leaderboardName), score, Clock::NowTicks());
  if (callback)
    deferred_.Post(Time::frameCount(), std::move(owner),
                   [callback = std::move(callback)] { callback(true); });
}

void LocalGameServices::HoldScore(std::int64_t score, const std::string& leaderboardName) {
  if (initialized_ && shared_) shared_->Hold(leaderboardName, score);
}

void LocalGameServices::LoadLocalUserScore(const std::string& leaderboardName,
                                           ScoreCallback callback, CallbackOwner owner) {
  if (!CheckInitialized("load local user score") || !callback) return;
  if (shared_) {
    shared_->LoadScore(
        leaderboardName,
        [this, leaderboardName,
         callback = std::move(callback)](const std::optional<std::int64_t>& value) {
          std::optional<LeaderboardScore> score;
          if (value) score = LeaderboardScore{leaderboardName, IdOf(leaderboardName), *value, 0};
          callback(leaderboardName, score);
        },
        std::move(owner));
    return;
  }
  // The score is read when the answer comes, as a server would answer with what it holds then.
  deferred_.Post(Time::frameCount(), std::move(owner),
                 [this, leaderboardName, callback = std::move(callback)] {
                   callback(leaderboardName, store_.LocalScore(leaderboardName));
                 });
}

}  // namespace floe
