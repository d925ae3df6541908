#pragma once
#include <functional>
#include <string>

#include "platform/services/adverts/AdvertisingService.h"

namespace floe {

// Rewarded and interstitial adverts and the consent they need.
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

}  // namespace floe
