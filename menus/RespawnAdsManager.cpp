#include "menus/RespawnAdsManager.h"

#include "platform/services/Advertising.h"
#include "platform/services/MobileServices.h"

namespace floe {

void RespawnAdsManager::Start() {
  Advertising::SubscribeRewardedAdCompleted(
      this, [this](const std::string& network, const std::string& placement) {
        Advertising_RewardedAdCompleted(network, placement);
      });
  Advertising::SubscribeRewardedAdSkipped(
      this, [this](const std::string& network, const std::string& placement) {
        Advertising_RewardedAdSkipped(network, placement);
      });
}

void RespawnAdsManager::OnDestroy() {
  Advertising::UnsubscribeRewardedAdCompleted(this);
  Advertising::UnsubscribeRewardedAdSkipped(this);
}

void RespawnAdsManager::WatchAnAdToRespawnPressed() {
  Advertising::ShowRewardedAd();
}

void RespawnAdsManager::Advertising_RewardedAdCompleted(const std::string&, const std::string&) {
  Show("COMPLETED AD");
}

void RespawnAdsManager::Advertising_RewardedAdSkipped(const std::string&, const std::string&) {
  Show("SKIPPED AD");
}

void RespawnAdsManager::Show(const std::string& message) {
  if (text) text->SetText(message);
}

}  // namespace floe
