#include "platform/services/Advertising.h"

#include "platform/services/MobileServicesRuntime.h"

namespace floe {
namespace {
MobileServicesRuntime& Runtime() {
  return MobileServicesRuntime::Get();
}
}  // namespace

void Advertising::GrantDataPrivacyConsent() {
  Runtime().advertising().GrantDataPrivacyConsent();
}

ConsentStatus Advertising::DataPrivacyConsent() {
  return Runtime().advertising().dataPrivacyConsent();
}

bool Advertising::IsRewardedAdReady() {
  return Runtime().IsInitialized() && Runtime().advertising().IsRewardedAdReady();
}

void Advertising::ShowRewardedAd() {
  if (Runtime().IsInitialized()) Runtime().advertising().ShowRewardedAd();
}

void Advertising::SubscribeRewardedAdCompleted(const void* owner, OutcomeHandler handler) {
  Runtime().advertising().rewardedAdCompleted().Subscribe(owner, std::move(handler));
}

void Advertising::SubscribeRewardedAdSkipped(const void* owner, OutcomeHandler handler) {
  Runtime().advertising().rewardedAdSkipped().Subscribe(owner, std::move(handler));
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
  return Runtime().IsInitialized() && Runtime().advertising().IsInterstitialAdReady();
}

void Advertising::ShowInterstitialAd() {
  if (Runtime().IsInitialized()) Runtime().advertising().ShowInterstitialAd();
}

}  // namespace floe
