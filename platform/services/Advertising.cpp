#include "platform/services/Advertising.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {

void Advertising::GrantDataPrivacyConsent() {
  MobileServicesRuntime::Get().advertising().GrantDataPrivacyConsent();
}

ConsentStatus Advertising::DataPrivacyConsent() {
  return MobileServicesRuntime::Get().advertising().dataPrivacyConsent();
}

bool Advertising::IsRewardedAdReady() {
  return MobileServicesRuntime::Get().IsInitialized() &&
         MobileServicesRuntime::Get().advertising().IsRewardedAdReady();
}

void Advertising::ShowRewardedAd() {
  if (MobileServicesRuntime::Get().IsInitialized())
    MobileServicesRuntime::Get().advertising().ShowRewardedAd();
}

void Advertising::SubscribeRewardedAdCompleted(const void* owner, OutcomeHandler handler) {
  MobileServicesRuntime::Get().advertising().rewardedAdCompleted().Subscribe(owner,
                                                                             std::move(handler));
}

void Advertising::SubscribeRewardedAdSkipped(const void* owner, OutcomeHandler handler) {
  MobileServicesRuntime::Get().advertising().rewardedAdSkipped().Subscribe(owner,
                                                                           std::move(handler));
}

void Advertising::UnsubscribeRewardedAdCompleted(const void* owner) {
  if (auto* runtime = MobileServicesRuntime::Find())
    runtime->advertising().rewardedAdCompleted().Unsubscribe(owner);
}

void Advertising::UnsubscribeRewardedAdSkipped(const void* owner) {
  if (auto* runtime = MobileServicesRuntime::Find())
    runtime->advertising().rewardedAdSkipped().Unsubscribe(owner);
}

bool Advertising::IsInterstitialAdReady() {
  return MobileServicesRuntime::Get().IsInitialized() &&
         MobileServicesRuntime::Get().advertising().IsInterstitialAdReady();
}

void Advertising::ShowInterstitialAd() {
  if (MobileServicesRuntime::Get().IsInitialized())
    MobileServicesRuntime::Get().advertising().ShowInterstitialAd();
}

}  // namespace floe
