#pragma once
#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace floe {

// The shop's fish tab: golden fish turned into fish in two fixed exchanges, each confirmed in
// an alert, and five golden fish for a rewarded advert watched to the end. Keeps the tab's two
// currency labels current. Labels are the scene's (owned by the engine, living as long as the
// shop).
class FishExchangeHandler : public Component {
 public:
  static constexpr int32_t kRegularPrice = 40;
  static constexpr int32_t kRegularFish = 1200;
  static constexpr int32_t kMassivePrice = 250;
  static constexpr int32_t kMassiveFish = 9000;
  static constexpr int32_t kAdvertReward = 5;

  TextLabel* gFishText = nullptr;
  TextLabel* fishText = nullptr;
  // The shop's own counters, when it shows them on every tab: refreshed with the tab's labels so
  // that the screen never shows two balances.
  TextLabel* shopGfishText = nullptr;
  TextLabel* shopFishText = nullptr;

  void OnEnable() override;
  void OnDisable() override;

  void RegularFishExchangePurchase();
  void MassiveFishExchangePurchase();
  void WatchAdForFreeFish();

 private:
  void Alert_OnCompleteRegularExchange(int obj);
  void Alert_OnCompleteMassiveExchange(int obj);
  void Advertising_RewardedAdCompleted(const std::string& network, const std::string& placement);
  void Advertising_RewardedAdSkipped(const std::string& network, const std::string& placement);

  void AskToExchange(int32_t price, int32_t fish, void (FishExchangeHandler::*onComplete)(int));
  void Exchange(int obj, int32_t price, int32_t fish);
  void ShowGoldenFish();
  void ShowFish();
};

}  // namespace floe
