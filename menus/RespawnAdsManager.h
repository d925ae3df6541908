#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/TextLabel.h"

namespace floe {

// Shows the outcome of every rewarded advert on a label while it exists. The respawn itself
// is the character's own business: it hears the same events.
class RespawnAdsManager : public Component {
 public:
  TextLabel* text = nullptr;

  void Start() override;
  void OnDestroy() override;
  // Bound to a button: shows a rewarded advert without asking whether one is ready.
  void WatchAnAdToRespawnPressed();

 private:
  void Advertising_RewardedAdCompleted(const std::string& network, const std::string& placement);
  void Advertising_RewardedAdSkipped(const std::string& network, const std::string& placement);
  void Show(const std::string& message);
};

}  // namespace floe
