#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/services/overlays/OverlayPresenter.h"

namespace floe {

// Shows nothing and remembers what would be on screen, so that tests and scripted runs can
// look at the overlays and answer them: PressClose closes an advert or a panel early,
// PressButton answers an alert; an advert watched to the end needs only time to pass.
class HeadlessOverlayPresenter : public OverlayPresenter {
 public:
  void ShowOverlay(const Overlay& overlay) override;
  void UpdateCountdown(float secondsLeft) override;
  void HideOverlay() override;
  void ShowToast(const std::string& message) override;
  void HideToast() override;

  using OverlayPresenter::PressButton;
  using OverlayPresenter::PressClose;

  // The overlay open now, if any, with its current countdown.
  const std::optional<Overlay>& overlay() const { return overlay_; }
  bool IsShowing(OverlayKind kind) const { return overlay_ && overlay_->kind == kind; }
  const std::optional<std::string>& toast() const { return toast_; }
  // Every overlay and toast shown so far, oldest first.
  const std::vector<Overlay>& shownOverlays() const { return shownOverlays_; }
  const std::vector<std::string>& shownToasts() const { return shownToasts_; }

 private:
  std::optional<Overlay> overlay_;
  std::optional<std::string> toast_;
  std::vector<Overlay> shownOverlays_;
  std::vector<std::string> shownToasts_;
};

}  // namespace floe
