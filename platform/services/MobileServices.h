#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/scene/DeferredCallbacks.h"
#include "platform/services/AdvertisingService.h"
#include "platform/services/LeaderboardServer.h"
#include "platform/services/LeaderboardStore.h"
#include "platform/services/MobileServicesRuntime.h"
#include "platform/services/NotificationSchedule.h"
#include "platform/services/OverlayPresenter.h"

namespace floe {

class HeadlessOverlayPresenter;

// The mobile-services package as the game calls it. Everything is played locally (see
// MobileServicesRuntime): nothing is ready or initialised before MobileServices::Init().

// The runtime and the settings of this build and run.
class MobileServices {
 public:
  static bool IsInitialized();
  // After this, adverts, game services and notifications can be used.
  static void Init();

  // Off (the `--no-ads` switch): no advert is ever ready.
  static void SetAdvertsAvailable(bool available);
  // Off: the game services never become initialised, as for a player who cannot sign in.
  static void SetGameServicesAvailable(bool available);
  // Seconds a rewarded advert plays before it counts as watched.
  static void SetRewardedAdSeconds(float seconds);
  static void DeclareLeaderboard(const std::string& name, const std::string& platformId);
  // Leaderboards shared on a Redis server instead of the local file (see RedisLeaderboard).
  static void UseLeaderboardServer(const LeaderboardServer& server,
                                   const std::string& playerName = {});
  // The local player's display name on shared leaderboards.
  static void SetLeaderboardPlayerName(const std::string& name);
  // Open pages in the system's browser (the windowed game) rather than only recording them.
  static void UseSystemBrowser(bool use);

  // Where the overlays are shown; headless until set.
  static void SetPresenter(std::unique_ptr<OverlayPresenter> presenter);
  static OverlayPresenter& presenter();
  // The headless presenter when that is the one in use, else null.
  static HeadlessOverlayPresenter* headlessPresenter();
};

class Advertising {
 public:
  using OutcomeHandler =
      std::function<void(const std::string& network, const std::string& placement)>;

  static void GrantDataPrivacyConsent();
  static ConsentStatus DataPrivacyConsent();

  static bool IsRewardedAdReady();
  // Shows a rewarded advert if one can be shown now; its outcome comes as one of the events.
  static void ShowRewardedAd();
  // Raised once when the player has watched a rewarded advert to the end, or closed it early;
  // every handler subscribed at that moment hears it. `owner` is the subscriber (`this`).
  static void SubscribeRewardedAdCompleted(const void* owner, OutcomeHandler handler);
  static void SubscribeRewardedAdSkipped(const void* owner, OutcomeHandler handler);
  static void UnsubscribeRewardedAdCompleted(const void* owner);
  static void UnsubscribeRewardedAdSkipped(const void* owner);

  static bool IsInterstitialAdReady();
  static void ShowInterstitialAd();
};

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
  static void LoadLocalUserScore(const std::string& leaderboardName, ScoreCallback callback,
                                 CallbackOwner owner = {});
};

class Notifications {
 public:
  static void GrantDataPrivacyConsent();
  static ConsentStatus DataPrivacyConsent();
  // Returns the notification's id, or 0 when the runtime is not initialised.
  static int ScheduleLocalNotification(std::chrono::seconds delay,
                                       const NotificationContent& content,
                                       NotificationRepeat repeat);
  static const std::vector<ScheduledNotification>& PendingLocalNotifications();
};

class NativeUI {
 public:
  // A modal alert with two buttons; `onComplete` gets the pressed button's index (0 for the
  // first) once, after the player has answered, while `owner` (if given) still exists.
  static void ShowTwoButtonAlert(const std::string& title, const std::string& message,
                                 const std::string& firstButton, const std::string& secondButton,
                                 std::function<void(int)> onComplete, CallbackOwner owner = {});
  static void ShowToast(const std::string& message, ToastLength length = ToastLength::Short);
};

class Browser {
 public:
  // Opens a page address in the browser; false when the system could not open it.
  static bool OpenURL(const std::string& url);
};

}  // namespace floe
