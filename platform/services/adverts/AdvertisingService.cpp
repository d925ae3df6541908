#include "platform/services/adverts/AdvertisingService.h"

#include "platform/log/Debug.h"

namespace floe {

bool AdvertisingService::AdvertShowingOrWaiting() const {
  return overlays_.IsWaitingOrOpen(OverlayKind::RewardedAd) ||
         overlays_.IsWaitingOrOpen(OverlayKind::Interstitial);
}

bool AdvertisingService::IsRewardedAdReady() const {
  return available_ && !AdvertShowingOrWaiting();
}

void AdvertisingService::ShowRewardedAd(const std::string& placement) {
  if (!IsRewardedAdReady()) {
    Debug::Log("No rewarded ad is ready to show");
    return;
  }
  rewardedAsked_ = true;
  placement_ = placement;
  secondsLeft_ = rewardedAdSeconds_;
  Overlay ad = Overlay::Make(OverlayKind::RewardedAd, "Advert", "Watch to the end for your reward");
  ad.secondsLeft = secondsLeft_;
  overlays_.Open(std::move(ad), [this](int ending) { RewardedAdEnded(ending); });
}

void AdvertisingService::Tick(float unscaledSeconds) {
  const Overlay* open = overlays_.current();
  if (!rewardedAsked_ || !open || open->kind != OverlayKind::RewardedAd) return;
  secondsLeft_ -= unscaledSeconds;
  if (secondsLeft_ <= 1e-4f) {
    overlays_.Close(ServiceOverlays::kEndedByService);
    return;
  }
  overlays_.UpdateCountdown(secondsLeft_);
}

void AdvertisingService::RewardedAdEnded(int ending) {
  rewardedAsked_ = false;
  std::string placement = std::move(placement_);
  // Subscribers may show the next advert from their handler; the state is clear by now.
  if (ending == ServiceOverlays::kEndedByService)
    completed_.Raise(kNetwork, placement);
  else
    skipped_.Raise(kNetwork, placement);
}

bool AdvertisingService::IsInterstitialAdReady() const {
  return available_ && !AdvertShowingOrWaiting();
}

void AdvertisingService::ShowInterstitialAd() {
  if (!IsInterstitialAdReady()) {
    Debug::Log("No interstitial ad is ready to show");
    return;
  }
  overlays_.Open(Overlay::Make(OverlayKind::Interstitial, "Advert", "Advertisement"), nullptr);
}

}  // namespace floe
