#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/DeferredCallbacks.h"
#include "platform/services/leaderboard/LeaderboardStore.h"
#include "platform/services/leaderboard/RedisLeaderboard.h"
#include "platform/services/overlays/ServiceOverlays.h"

namespace floe {

// Game services played locally: the local player is always signed in once the services are
// initialised (unless they are made unavailable), and the leaderboard and achievements views are
// panels over the game. Leaderboards keep the player's best score in the data directory, or,
// once a shared server is set, on that server (see RedisLeaderboard), with the best players on
// the leaderboard view. Answers come later, once, in a following frame.
class LocalGameServices {
 public:
  using ReportCallback = std::function<void(bool success)>;
  // The score is absent when the player has none on that leaderboard.
  using ScoreCallback = std::function<void(const std::string& leaderboardName,
                                           const std::optional<LeaderboardScore>& score)>;

  LocalGameServices(ServiceOverlays& overlays, DeferredCallbacks& deferred)
      : overlays_(overlays), deferred_(deferred) {}

  void Open(const std::string& leaderboardFile) { store_.Open(leaderboardFile); }
  // From now on the leaderboards are the shared ones of `shared` instead of the local file.
  void UseSharedLeaderboard(std::unique_ptr<RedisLeaderboard> shared) {
    shared_ = std::move(shared);
  }
  RedisLeaderboard* sharedLeaderboard() { return shared_.get(); }
  const RedisLeaderboard* sharedLeaderboard() const { return shared_.get(); }
  // Every frame: takes in the shared leaderboard's answers.
  void Poll() {
    if (shared_) shared_->Poll();
  }
  // The platform identifier of a leaderboard (a build setting); by default its name.
  void DeclareLeaderboard(const std::string& name, const std::string& id) { ids_[name] = id; }
  // Stands for a player who cannot sign in: the services never become initialised.
  void SetAvailable(bool available) { available_ = available; }
  void Initialize() { initialized_ = available_; }
  bool IsInitialized() const { return initialized_; }

  // Both views are ignored while the services are not initialised.
  void ShowLeaderboardUI();
  void ShowAchievementsUI();
  // Sends `score` to the leaderboard, which keeps the player's best. Ignored (no callback)
  // while the services are not initialised.
  void ReportScore(std::int64_t score, const std::string& leaderboardName,
                   ReportCallback callback = nullptr, CallbackOwner owner = {});
  // Before asking for the player's best in order to report a score that beats it: on a shared
  // leaderboard the score is in the outbox at once and goes out with that very request, so it
  // is kept whenever the game quits. The local file is written when the score is reported.
  void HoldScore(std::int64_t score, const std::string& leaderboardName);
  // Asks for the local player's score; ignored (no callback) while not initialised.
  void LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                          CallbackOwner owner = {});

  const LeaderboardStore& store() const { return store_; }

 private:
  std::string IdOf(const std::string& name) const;
  bool CheckInitialized(const char* request) const;
  void ShowSharedLeaderboards();

  ServiceOverlays& overlays_;
  DeferredCallbacks& deferred_;
  LeaderboardStore store_;
  std::unique_ptr<RedisLeaderboard> shared_;  // null: the local file
  std::map<std::string, std::string> ids_;
  int viewsAwaited_ = 0;  // shared leaderboard views asked for and not yet shown
  bool available_ = true;
  bool initialized_ = false;
};

}  // namespace floe
