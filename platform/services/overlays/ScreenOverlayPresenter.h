#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/services/overlays/OverlayPresenter.h"

namespace floe {

class GameObject;
class UIImage;
class UIText;

// Shows the services' overlays with the UI, on a canvas above every other and kept across
// scene loads: a dimmed full-screen backdrop that takes every touch, a panel with the title
// and message, a countdown circle for a rewarded advert, a close button ("OverlayClose") or
// an alert's buttons ("OverlayButton0", "OverlayButton1", ...), a leaderboard's rows. A toast
// is a label near the bottom that lets touches through.
class ScreenOverlayPresenter : public OverlayPresenter {
 public:
  static constexpr int kSortingOrder = 30000;

  void ShowOverlay(const Overlay& overlay) override;
  void UpdateCountdown(float secondsLeft) override;
  void HideOverlay() override;
  void ShowToast(const std::string& message) override;
  void HideToast() override;

 private:
  GameObject* Root();
  void BuildPanel(GameObject& panel, const Overlay& overlay);
  void BuildCountdown(GameObject& panel, float seconds);
  void BuildRows(GameObject& panel, const Overlay& overlay);
  void BuildButtons(GameObject& panel, const Overlay& overlay);
  void BuildClose(GameObject& panel);

  Ref<GameObject> root_;
  Ref<GameObject> overlay_;
  Ref<GameObject> toast_;
  Ref<UIImage> countdownCircle_;
  Ref<UIText> countdownText_;
  float countdownTotal_ = 0;
};

}  // namespace floe
