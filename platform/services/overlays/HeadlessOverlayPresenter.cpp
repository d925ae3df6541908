#include "platform/services/overlays/HeadlessOverlayPresenter.h"

namespace floe {

void HeadlessOverlayPresenter::ShowOverlay(const Overlay& overlay) {
  overlay_ = overlay;
  shownOverlays_.push_back(overlay);
}

void HeadlessOverlayPresenter::UpdateCountdown(float secondsLeft) {
  if (overlay_) overlay_->secondsLeft = secondsLeft;
}

void HeadlessOverlayPresenter::HideOverlay() {
  overlay_.reset();
}

void HeadlessOverlayPresenter::ShowToast(const std::string& message) {
  toast_ = message;
  shownToasts_.push_back(message);
}

void HeadlessOverlayPresenter::HideToast() {
  toast_.reset();
}

}  // namespace floe
