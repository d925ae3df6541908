#include "shop/FishExchangeHandler.h"

#include "platform/core/Object.h"
#include "platform/services/Advertising.h"
#include "platform/services/NativeUI.h"
#include "progress/GameManager.h"

namespace floe {

void FishExchangeHandler::OnEnable() {
  Advertising::SubscribeRewardedAdCompleted(
      this, [self = Ref<FishExchangeHandler>(*this)](const std::string& n, const std::string& p) {
        if (self) self->Advertising_RewardedAdCompleted(n, p);
      });
  Advertising::SubscribeRewardedAdSkipped(
      this, [self = Ref<FishExchangeHandler>(*this)](const std::string& n, const std::string& p) {
        if (self) self->Advertising_RewardedAdSkipped(n, p);
      });
}

void FishExchangeHandler::OnDisable() {
  Advertising::UnsubscribeRewardedAdCompleted(this);
  Advertising::UnsubscribeRewardedAdSkipped(this);
}

void FishExchangeHandler::RegularFishExchangePurchase() {
  AskToExchange(kRegularPrice, kRegularFish, &FishExchangeHandler::Alert_OnCompleteRegularExchange);
}

void FishExchangeHandler::MassiveFishExchangePurchase() {
  AskToExchange(kMassivePrice, kMassiveFish, &FishExchangeHandler::Alert_OnCompleteMassiveExchange);
}

// The alert is shown whatever the balance; a "YES" without the golden fish changes nothing.
void FishExchangeHandler::AskToExchange(int32_t price, int32_t fish,
                                        void (FishExchangeHandler::*onComplete)(int)) {
  std::string message = "Are you sure you want to purchase " + std::to_string(fish) +
                        " Fish with the cost of " + std::to_string(price) + " Golden Fish?";
  NativeUI::ShowTwoButtonAlert(
      "Are you sure?", message, "YES", "Not yet",
      [self = Ref<FishExchangeHandler>(*this), onComplete](int obj) {
        if (FishExchangeHandler* handler = self.get()) (handler->*onComplete)(obj);
      },
      this);
}

void FishExchangeHandler::Alert_OnCompleteRegularExchange(int obj) {
  Exchange(obj, kRegularPrice, kRegularFish);
}

void FishExchangeHandler::Alert_OnCompleteMassiveExchange(int obj) {
  Exchange(obj, kMassivePrice, kMassiveFish);
}

void FishExchangeHandler::Exchange(int obj, int32_t price, int32_t fish) {
  GameManager* store = GameManager::instance;
  if (obj != 0 || !store || store->GFish() < price) return;
  store->RemoveGFish(price);
  store->AddFish(fish);
  store->SaveProgress();
  ShowGoldenFish();
  ShowFish();
}

void FishExchangeHandler::WatchAdForFreeFish() {
  if (Advertising::IsRewardedAdReady()) Advertising::ShowRewardedAd();
}

void FishExchangeHandler::Advertising_RewardedAdCompleted(const std::string&, const std::string&) {
  GameManager* store = GameManager::instance;
  if (!store) return;
  store->AddGfish(kAdvertReward);
  ShowGoldenFish();
  store->SaveProgress();
}

void FishExchangeHandler::Advertising_RewardedAdSkipped(const std::string&, const std::string&) {
  NativeUI::ShowToast("Ad canceled.");
}

void FishExchangeHandler::ShowGoldenFish() {
  std::string count = std::to_string(GameManager::instance ? GameManager::instance->GFish() : 0);
  for (TextLabel* label : {gFishText, shopGfishText})
    if (label) label->SetText(count);
}

void FishExchangeHandler::ShowFish() {
  std::string count = std::to_string(GameManager::instance ? GameManager::instance->Fish() : 0);
  for (TextLabel* label : {fishText, shopFishText})
    if (label) label->SetText(count);
}

}  // namespace floe
