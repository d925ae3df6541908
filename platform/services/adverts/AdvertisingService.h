#pragma once
#include <string>

#include "platform/services/adverts/ServiceEvent.h"
#include "platform/services/overlays/ServiceOverlays.h"

namespace floe {

enum class ConsentStatus { Unknown, Granted, Revoked };

// Adverts played locally. A rewarded advert is an overlay with a countdown: watched to the end
// it counts as completed, closed early as skipped, and every current subscriber hears which.
// An interstitial is an overlay with a close button. Adverts are ready when they are available
// (a setting: the `--no-ads` switch turns it off) and no advert is showing or waiting.
class AdvertisingService {
 public:
  // The advert network and placement handed to the outcome handlers.
  static constexpr const char* kNetwork = "Local";
  static constexpr const char* kDefaultPlacement = "Default";
  static constexpr float kDefaultRewardedAdSeconds = 5;
  using OutcomeEvent = ServiceEvent<const std::string&, const std::string&>;

  explicit AdvertisingService(ServiceOverlays& overlays) : overlays_(overlays) {}

  void SetAvailable(bool available) { available_ = available; }
  bool available() const { return available_; }
  void SetRewardedAdSeconds(float seconds) { rewardedAdSeconds_ = seconds; }
  void GrantDataPrivacyConsent() { consent_ = ConsentStatus::Granted; }
  ConsentStatus dataPrivacyConsent() const { return consent_; }

  bool IsRewardedAdReady() const;
  // Shows a rewarded advert when one is ready; otherwise the request is ignored.
  void ShowRewardedAd(const std::string& placement = kDefaultPlacement);
  // True from the request until the outcome is known (also while it waits behind an alert).
  bool IsShowingRewardedAd() const { return rewardedAsked_; }
  OutcomeEvent& rewardedAdCompleted() { return completed_; }
  OutcomeEvent& rewardedAdSkipped() { return skipped_; }

  bool IsInterstitialAdReady() const;
  void ShowInterstitialAd();

  // Runs the countdown of a rewarded advert on screen, in real (unscaled) time: the game is
  // usually paused while one plays.
  void Tick(float unscaledSeconds);

 private:
  bool AdvertShowingOrWaiting() const;
  void RewardedAdEnded(int ending);

  ServiceOverlays& overlays_;
  bool available_ = true;
  float rewardedAdSeconds_ = kDefaultRewardedAdSeconds;
  float secondsLeft_ = 0;
  ConsentStatus consent_ = ConsentStatus::Unknown;
  bool rewardedAsked_ = false;
  std::string placement_;
  OutcomeEvent completed_;
  OutcomeEvent skipped_;
};

}  // namespace floe
