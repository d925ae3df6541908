/*
 * Runs overlays one at a time through a single presenter. Open appends to the queue,
 * ShowNextIfIdle moves the front entry into open_ and shows it, and Close hides it, tells its
 * owner and brings up the next. The player's input comes in through OverlayClosed and
 * OverlayButtonPressed, which check it and end in Close. The toast runs beside the queue on its
 * own timer, counted down by Tick.
 */
#include "platform/services/overlays/ServiceOverlays.h"

#include "platform/services/overlays/HeadlessOverlayPresenter.h"

namespace floe {

ServiceOverlays::ServiceOverlays() {
  SetPresenter(std::make_unique<HeadlessOverlayPresenter>());
}

ServiceOverlays::~ServiceOverlays() {
  if (presenter_) presenter_->Connect(nullptr);
}

// `presenter` must not be null: it is used at once, and the other methods call presenter_ without
// a check.
void ServiceOverlays::SetPresenter(std::unique_ptr<OverlayPresenter> presenter) {
  if (presenter_) presenter_->Connect(nullptr);
  presenter_ = std::move(presenter);
  presenter_->Connect(this);
  // The new screen takes over what is showing.
  if (open_) presenter_->ShowOverlay(open_->overlay);
  if (IsToastShowing()) presenter_->ShowToast(toastMessage_);
}

void ServiceOverlays::Open(Overlay overlay, Ending onEnd) {
  waiting_.push_back({std::move(overlay), std::move(onEnd)});
  ShowNextIfIdle();
}

bool ServiceOverlays::IsWaitingOrOpen(OverlayKind kind) const {
  if (open_ && open_->overlay.kind == kind) return true;
  for (auto& e : waiting_)
    if (e.overlay.kind == kind) return true;
  return false;
}

void ServiceOverlays::UpdateCountdown(float secondsLeft) {
  if (!open_) return;
  // Kept in the open overlay too, so that a presenter set in mid-countdown is handed the current
  // time.
  open_->overlay.secondsLeft = secondsLeft;
  presenter_->UpdateCountdown(secondsLeft);
}

void ServiceOverlays::Close(int ending) {
  if (!open_) return;
  // Moved out and cleared before the callback, so that a Close made from there finds nothing open
  // and the ending is reported once. If the callback calls Open, that already shows the front of
  // the queue, and the last line here does nothing.
  Entry ended = std::move(*open_);
  open_.reset();
  presenter_->HideOverlay();
  // The owner may ask for another overlay from here; it queues behind those already waiting.
  if (ended.onEnd) ended.onEnd(ending);
  ShowNextIfIdle();
}

void ServiceOverlays::ShowNextIfIdle() {
  if (open_ || waiting_.empty()) return;
  open_ = std::move(waiting_.front());
  waiting_.pop_front();
  presenter_->ShowOverlay(open_->overlay);
}

void ServiceOverlays::ShowToast(const std::string& message, float seconds) {
  toastMessage_ = message;
  toastSecondsLeft_ = seconds;
  presenter_->ShowToast(message);
}

void ServiceOverlays::Tick(float unscaledSeconds) {
  if (toastSecondsLeft_ <= 0) return;
  toastSecondsLeft_ -= unscaledSeconds;
  if (toastSecondsLeft_ <= 0) {
    toastSecondsLeft_ = 0;
    presenter_->HideToast();
  }
}

void ServiceOverlays::OverlayClosed() {
  if (open_ && open_->overlay.HasCloseButton()) Close(kClosedByPlayer);
}

void ServiceOverlays::OverlayButtonPressed(int index) {
  // With two buttons only 0 and 1 pass, so a press can't be mistaken for the negative endings.
  if (!open_ || index < 0 || index >= static_cast<int>(open_->overlay.buttons.size())) return;
  Close(index);
}

}  // namespace floe
